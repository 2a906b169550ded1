#include "wordprocessor.h"

#include "desktopwordprocessor.h"
#include "officeconverter.h"

namespace wordprocessor {

namespace {

class DesktopFactory final : public Factory {
public:
    std::unique_ptr<Application> create(Need need) override { return createDesktopApplication(need); }
};

Factory &desktop()
{
    static DesktopFactory factory;
    return factory;
}

Factory *&current()
{
    static Factory *factory = &desktop();
    return factory;
}

} // namespace

std::unique_ptr<Application> create(Need need)
{
    return current()->create(need);
}

Factory *install(Factory *replacement)
{
    Factory *previous = current();
    current() = replacement ? replacement : &desktop();
    return previous;
}

bool officeMissing(Need need)
{
    return current() == &desktop() && (need == Need::DocFiles || need == Need::Editing)
        && office::sofficePath().isEmpty();
}

float InchesToPoints(float inches)
{
    return inches * 72.0f;
}

} // namespace wordprocessor
