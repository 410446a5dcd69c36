#pragma once

#include <QObject>
#include <QPixmap>
#include <QVector>

// The pictures a host hands to the command bar: a list addressed by
// one-based index, as the bar's buttons name their icons.
class VexoImageList : public QObject
{
    Q_OBJECT
public:
    explicit VexoImageList(QObject *parent = nullptr);

    // Appends a picture and returns its index (1 for the first).
    int add(const QPixmap &picture);
    int count() const { return int(m_pictures.size()); }
    bool contains(int index) const { return index >= 1 && index <= count(); }
    // The picture at a one-based index; a null pixmap outside the list.
    QPixmap picture(int index) const;

private:
    QVector<QPixmap> m_pictures;
};
