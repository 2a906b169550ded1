#include "searchsubsystem.h"

#include "frmmain.h"
#include "hitnavigation.h"
#include "resultopener.h"
#include "searchbox.h"
#include "searchresults.h"
#include "searchsession.h"

namespace {

// Holds the state the search and the opening of its results share, for the window's lifetime.
class SearchState : public QObject {
public:
    using QObject::QObject;
    SearchSession session;
};

} // namespace

void attachSearch(frmMain &form)
{
    auto *state = new SearchState(&form);
    auto *box = new SearchBox(form.searchTab(), form.TypedKeys, &form);
    auto *navigation = new HitNavigation(form);
    new SearchResults(form, *box, state->session);
    new ResultOpener(form, *navigation, state->session);
}
