#include "fontdialog.h"

#include "fontnames.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dialogs {

namespace {

// The styles in the order the font dialog lists them; the index holds italic (1) and bold (2).
const char *const kStyles[] = { "Regular", "Italic", "Bold", "Bold Italic" };
const int kSizes[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };
// The largest size a document can carry (RTF counts half points in 16 bits).
constexpr double kMaxSize = 1638;

QListWidget *listOf(const QStringList &items, const char *name, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    return list;
}

QLineEdit *editNamed(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The first entry that starts with text (case does not count), or nullptr.
QListWidgetItem *firstStartingWith(const QListWidget &list, const QString &text)
{
    if (text.isEmpty())
        return nullptr;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().startsWith(text, Qt::CaseInsensitive))
            return list.item(row);
    }
    return nullptr;
}

QListWidgetItem *exactly(const QListWidget &list, const QString &text)
{
    const QList<QListWidgetItem *> found = list.findItems(text, Qt::MatchFixedString);
    return found.isEmpty() ? nullptr : found.front();
}

// A blank colour (the text has several) shows no swatch.
void paintSwatch(QPushButton *button, const QColor &color)
{
    if (!color.isValid()) {
        button->setIcon(QIcon());
        return;
    }
    QPixmap swatch(24, 14);
    swatch.fill(color);
    button->setIcon(QIcon(swatch));
}

// An effect the text has in part shows partly checked until the user sets it.
void presetEffect(QCheckBox *box, std::optional<bool> on)
{
    box->setTristate(!on);
    box->setCheckState(!on ? Qt::PartiallyChecked : *on ? Qt::Checked : Qt::Unchecked);
    QObject::connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
}

std::optional<bool> effectOf(const QCheckBox *box)
{
    if (box->checkState() == Qt::PartiallyChecked)
        return std::nullopt;
    return box->isChecked();
}

QString sizeText(double size)
{
    return size > 0 ? QString::number(size) : QString();
}

} // namespace

FontDialog::FontDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent)
    , m_initial(initial)
    , m_color(initial.color)
{
    setWindowTitle(tr("Font"));
    m_family = editNamed("family", this);
    m_families = listOf(fontnames::familyList(), "families", this);
    QStringList styles;
    for (const char *style : kStyles)
        styles << tr(style);
    m_style = editNamed("style", this);
    m_style->setReadOnly(true);
    m_styles = listOf(styles, "styles", this);
    QStringList sizes;
    for (const int size : kSizes)
        sizes << QString::number(size);
    m_size = editNamed("size", this);
    m_sizes = listOf(sizes, "sizes", this);

    auto *grid = new QGridLayout;
    const auto column = [&](int at, const QString &caption, QLineEdit *edit, QListWidget *list) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(edit);
        grid->addWidget(label, 0, at);
        grid->addWidget(edit, 1, at);
        grid->addWidget(list, 2, at);
        // The label names its box; the list beside it is named by the same words.
        list->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    };
    column(0, tr("&Font:"), m_family, m_families);
    column(1, tr("Font st&yle:"), m_style, m_styles);
    column(2, tr("&Size:"), m_size, m_sizes);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);

    auto *effects = new QGroupBox(tr("Effects"), this);
    auto *effectsLayout = new QVBoxLayout(effects);
    m_strikeout = new QCheckBox(tr("Stri&keout"), effects);
    m_strikeout->setObjectName(QStringLiteral("strikeout"));
    m_underline = new QCheckBox(tr("&Underline"), effects);
    m_underline->setObjectName(QStringLiteral("underline"));
    m_colorButton = new QPushButton(tr("&Color..."), effects);
    m_colorButton->setObjectName(QStringLiteral("color"));
    paintSwatch(m_colorButton, m_color);
    effectsLayout->addWidget(m_strikeout);
    effectsLayout->addWidget(m_underline);
    effectsLayout->addWidget(m_colorButton);
    auto *sampleBox = new QGroupBox(tr("Sample"), this);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    m_sample = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(60);
    sampleLayout->addWidget(m_sample);
    grid->addWidget(effects, 3, 0);
    grid->addWidget(sampleBox, 3, 1, 1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // The preset: a name the list does not have (a font not installed here) stays as it was; a
    // blank value stays blank, with nothing current in its list.
    m_family->setText(initial.name);
    if (QListWidgetItem *item = exactly(*m_families, initial.name))
        m_families->setCurrentItem(item);
    if (initial.bold && initial.italic) {
        m_styles->setCurrentRow((*initial.italic ? 1 : 0) + (*initial.bold ? 2 : 0));
        m_style->setText(m_styles->currentItem()->text());
    } else {
        m_styles->setCurrentRow(-1);
    }
    m_size->setText(sizeText(initial.size));
    if (QListWidgetItem *item = exactly(*m_sizes, sizeText(initial.size)))
        m_sizes->setCurrentItem(item);
    presetEffect(m_strikeout, initial.strikeThru);
    presetEffect(m_underline, initial.underline);

    connect(m_family, &QLineEdit::textEdited, this, &FontDialog::familyTyped);
    connect(m_families, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty() && m_family->text().compare(text, Qt::CaseInsensitive) != 0)
            m_family->setText(text);
        update();
    });
    connect(m_styles, &QListWidget::itemSelectionChanged, this, [this] {
        m_style->setText(chosenStyle() < 0 ? QString() : m_styles->item(chosenStyle())->text());
        update();
    });
    connect(m_size, &QLineEdit::textEdited, this, &FontDialog::sizeTyped);
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            m_size->setText(text);
        update();
    });
    connect(m_strikeout, &QCheckBox::stateChanged, this, &FontDialog::update);
    connect(m_underline, &QCheckBox::stateChanged, this, &FontDialog::update);
    connect(m_colorButton, &QPushButton::clicked, this, &FontDialog::chooseColor);
    update();
}

// Typing a family moves the list to the first one that starts so, as the user types.
void FontDialog::familyTyped(const QString &text)
{
    if (QListWidgetItem *item = firstStartingWith(*m_families, text)) {
        const QSignalBlocker blocker(m_families);
        m_families->setCurrentItem(item);
        m_families->scrollToItem(item);
    }
    update();
}

void FontDialog::sizeTyped(const QString &text)
{
    const QSignalBlocker blocker(m_sizes);
    if (QListWidgetItem *item = exactly(*m_sizes, text.trimmed()))
        m_sizes->setCurrentItem(item);
    else
        m_sizes->clearSelection();
    update();
}

void FontDialog::chooseColor()
{
    const QColor chosen = QColorDialog::getColor(m_color.isValid() ? m_color : QColor(Qt::black), this);
    if (!chosen.isValid())
        return;
    m_color = chosen;
    paintSwatch(m_colorButton, m_color);
    update();
}

QString FontDialog::family() const
{
    const QString typed = m_family->text().trimmed();
    if (QListWidgetItem *item = exactly(*m_families, typed))
        return item->text();
    return typed.compare(m_initial.name, Qt::CaseInsensitive) == 0 ? m_initial.name : QString();
}

double FontDialog::size() const
{
    bool ok = false;
    const double value = m_size->text().trimmed().toDouble(&ok);
    return ok && value > 0 && value <= kMaxSize ? value : 0;
}

// OK takes only a family the list has (or the preset one) and a size a document can carry, or
// either left blank as the preset had it.
void FontDialog::update()
{
    const bool familyBlank = m_initial.name.isEmpty() && m_family->text().trimmed().isEmpty();
    const bool sizeBlank = m_initial.size <= 0 && m_size->text().trimmed().isEmpty();
    m_ok->setEnabled((!family().isEmpty() || familyBlank) && (size() > 0 || sizeBlank));
    QFont font(family().isEmpty() ? m_initial.name : family());
    if (size() > 0)
        font.setPointSizeF(std::min(size(), 36.0));
    const int style = std::max(chosenStyle(), 0);
    font.setItalic(style & 1);
    font.setBold(style & 2);
    font.setStrikeOut(m_strikeout->checkState() == Qt::Checked);
    font.setUnderline(m_underline->checkState() == Qt::Checked);
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::WindowText, m_color.isValid() ? m_color : QColor(Qt::black));
    m_sample->setPalette(palette);
}

// The style row the user or the preset chose; -1 while blank (a list that takes the focus makes
// its first row current without choosing it).
int FontDialog::chosenStyle() const
{
    const QList<QListWidgetItem *> chosen = m_styles->selectedItems();
    return chosen.isEmpty() ? -1 : m_styles->row(chosen.constFirst());
}

FontChoice FontDialog::choice() const
{
    const int style = chosenStyle();
    FontChoice result;
    result.name = family();
    result.size = size();
    result.italic = style < 0 ? m_initial.italic : std::optional<bool>(style & 1);
    result.bold = style < 0 ? m_initial.bold : std::optional<bool>(style & 2);
    result.strikeThru = effectOf(m_strikeout);
    result.underline = effectOf(m_underline);
    result.color = m_color;
    return result;
}

} // namespace dialogs
