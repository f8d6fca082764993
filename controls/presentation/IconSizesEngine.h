#pragma once

#include "IconBlocks.h"

#include <QIconEngine>
#include <QPixmap>
#include <vector>

// The application icon with its sizes held in blocks of eight (see IconBlocks.h): a size is decoded only when
// something asks for its pixels (the toolkit, for a platform that takes the icon from it, or for a window
// other than the main one), and not kept. An icon that held every size decoded would keep a third of a
// megabyte of pixels for the whole run that only the desktop ever shows. The classic drawing, a
// picture already, stays the icon's first size as it was.
class IconSizesEngine : public QIconEngine {
public:
    IconSizesEngine(QPixmap Classic, std::vector<IconBlocks> Sizes);

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override;
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override;
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override;
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    QList<QSize> Sizes() const;
    // The index among availableSizes of the size that best serves Size: the smallest that covers
    // it, else the largest; -1 for an empty icon.
    int BestFor(const QSize& Size) const;
    QPixmap Drawn(int Index) const;

    QPixmap classic_;
    std::vector<IconBlocks> sizes_;
};

// A size's pixels as an image, decoded from its blocks.
QImage DecodedIconImage(IconBlocks Blocks);
