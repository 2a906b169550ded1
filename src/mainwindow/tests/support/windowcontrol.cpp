#include "windowcontrol.h"

#include "frmmain.h"
#include "mybutton.h"

#include <QAction>
#include <QComboBox>

void WindowControl::click(frmMain &window) const
{
    if (m_item) {
        (window.menus().*m_item)->trigger();
    } else if (m_button) {
        (window.*m_button)->click();
    } else {
        QComboBox *box = window.*m_box;
        emit box->currentIndexChanged(box->currentIndex());
    }
}

QString WindowControl::name(const frmMain &window) const
{
    if (m_item)
        return (window.menus().*m_item)->objectName();
    return m_button ? (window.*m_button)->objectName() : (window.*m_box)->objectName();
}
