#include "accessiblecontrols.h"

#include "hyperlabel.h"
#include "mybutton.h"

#include <QAccessibleWidget>

namespace {

// "&Save" is read as "Save": the ampersand only marks the mnemonic.
QString spoken(QString caption)
{
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(MyButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("Click()"));
    }

    MyButton *button() const { return static_cast<MyButton *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && !button()->accessibleName().isEmpty())
            return button()->accessibleName();
        if (kind == QAccessible::Description && !button()->accessibleDescription().isEmpty())
            return button()->accessibleDescription();
        switch (kind) {
        case QAccessible::Name:
            // A picture-only button is named by its tool tip: its title, else its text.
            if (!button()->Caption().trimmed().isEmpty())
                return spoken(button()->Caption()).simplified();
            if (!button()->ToolTipTitle().trimmed().isEmpty())
                return button()->ToolTipTitle();
            return button()->ToolTipText();
        case QAccessible::Description: {
            QStringList parts;
            if (!button()->ToolTipTitle().isEmpty())
                parts << button()->ToolTipTitle();
            if (!button()->ToolTipText().isEmpty())
                parts << button()->ToolTipText();
            return parts.join(QStringLiteral(": "));
        }
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->Value();
        state.checked = button()->Value();
        state.hasPopup = button()->hasDropDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names { pressAction() };
        if (button()->hasDropDown())
            names << showMenuAction();
        return names;
    }

    void doAction(const QString &action) override
    {
        if (!button()->isEnabled())
            return;
        if (action == pressAction())
            button()->click();
        else if (action == showMenuAction() && button()->hasDropDown())
            emit button()->DropDown();
    }
};

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(HyperLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    HyperLabel *label() const { return static_cast<HyperLabel *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return spoken(label()->Caption()).simplified();
        case QAccessible::Description:
            return label()->toolTip().isEmpty() ? label()->url() : label()->toolTip();
        case QAccessible::Value:
            return label()->url();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        state.focusable = true;
        return state;
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && label()->isEnabled())
            label()->click();
    }
};

QAccessibleInterface *controlFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("MyButton"))
        return new AccessibleButton(static_cast<MyButton *>(object));
    if (className == QLatin1String("HyperLabel"))
        return new AccessibleLink(static_cast<HyperLabel *>(object));
    return nullptr;
}

} // namespace

namespace accessiblecontrols {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessiblecontrols
