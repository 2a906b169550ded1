#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws a list's entries no wider than the list shows them, so that a long entry is shortened the
// way the list's text elide mode says (a "…" in its middle keeps the end of the name in view)
// instead of running past the edge under a horizontal scroll bar.
class FittingItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit FittingItemDelegate(QAbstractItemView &view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QAbstractItemView &m_view;
};
