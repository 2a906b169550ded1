#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A row of table Forms.
struct FormRecord {
    QString Category;
    QString SubCategory;
    QString Title;
    QByteArray Content; // the whole form as RTF
    int Favorites = 0;
};

// The fields that an edit of the row in hand assigns; the others keep their values.
// The initializers let an edit name only its fields: { .Title = "New title" }.
struct FormEdit {
    std::optional<QString> Category {};
    std::optional<QString> SubCategory {};
    std::optional<QString> Title {};
    std::optional<QByteArray> Content {};
};
