#pragma once
// The key of a data-grid column. Keys are spelt once, as named constants next to the grid
// that owns them, so a misspelt key fails to compile instead of addressing no column.
// The texts are what the settings files store; they never change.
#include <QHashFunctions>
#include <QString>
#include <cstddef>

namespace widgets {

class ColumnKey {
public:
    ColumnKey() = default; // no column

    // Only from a literal: a text known at run time goes through one of the factories below.
    template <std::size_t N>
    explicit ColumnKey(const char (&text)[N]) : text_(QString::fromUtf8(text, qsizetype(N) - 1)) {}

    // A column of a numbered series ("Spiel" 3 -> "Spiel3").
    static ColumnKey numbered(QStringView stem, int number)
    {
        return fromText(stem.toString() + QString::number(number));
    }
    // A column of a series numbered in front (3 "Tipp" -> "3Tipp").
    static ColumnKey numberedFirst(int number, QStringView stem)
    {
        return fromText(QString::number(number) + stem.toString());
    }
    // A key the grid reports or a settings file holds.
    static ColumnKey fromText(const QString& text)
    {
        ColumnKey key;
        key.text_ = text;
        return key;
    }

    const QString& text() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }
    friend bool operator==(const ColumnKey& a, const ColumnKey& b) { return a.text_ == b.text_; }
    friend size_t qHash(const ColumnKey& key, size_t seed = 0) { return qHash(key.text_, seed); }

private:
    QString text_;
};

} // namespace widgets
