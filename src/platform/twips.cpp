#include "twips.h"

#include <QWidget>

namespace twips {

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace twips
