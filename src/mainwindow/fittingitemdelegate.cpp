#include "fittingitemdelegate.h"

#include <QAbstractItemView>

FittingItemDelegate::FittingItemDelegate(QAbstractItemView &view)
    : QStyledItemDelegate(&view)
    , m_view(view)
{
}

QSize FittingItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::min(size.width(), m_view.viewport()->width()));
    return size;
}
