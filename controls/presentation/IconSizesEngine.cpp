#include "IconSizesEngine.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <span>
#include <utility>

namespace {

// A size as shown in Room: as it is where it fits, else scaled down to fit.
QSize Fitted(const QSize& Size, const QSize& Room) {
    return Size.width() > Room.width() || Size.height() > Room.height()
               ? Size.scaled(Room, Qt::KeepAspectRatio)
               : Size;
}

} // namespace

QImage DecodedIconImage(IconBlocks Blocks) {
    QImage image(Blocks.Width(), Blocks.Height(), QImage::Format_ARGB32);
    if (image.isNull()) {
        return image;
    }
    // An ARGB32 row is a whole number of words: the rows lie one after the other.
    Blocks.Rewind();
    Blocks.Next(std::span(reinterpret_cast<std::uint32_t*>(image.bits()),
                          static_cast<std::size_t>(image.sizeInBytes()) / sizeof(std::uint32_t)));
    return image;
}

IconSizesEngine::IconSizesEngine(QPixmap Classic, std::vector<IconBlocks> Sizes)
    : classic_(std::move(Classic)), sizes_(std::move(Sizes)) {
}

QList<QSize> IconSizesEngine::availableSizes(QIcon::Mode, QIcon::State) {
    return Sizes();
}

QList<QSize> IconSizesEngine::Sizes() const {
    QList<QSize> sizes;
    if (!classic_.isNull()) {
        sizes.push_back(classic_.size());
    }
    for (const IconBlocks& size : sizes_) {
        sizes.push_back(QSize(size.Width(), size.Height()));
    }
    return sizes;
}

int IconSizesEngine::BestFor(const QSize& Size) const {
    const QList<QSize> sizes = Sizes();
    int best = -1;
    int largest = -1;
    for (int i = 0; i < sizes.size(); ++i) {
        const QSize& candidate = sizes[i];
        if (largest < 0 ||
            candidate.width() * candidate.height() > sizes[largest].width() * sizes[largest].height()) {
            largest = i;
        }
        const bool covers = candidate.width() >= Size.width() && candidate.height() >= Size.height();
        if (covers && (best < 0 ||
                       candidate.width() * candidate.height() < sizes[best].width() * sizes[best].height())) {
            best = i;
        }
    }
    return best >= 0 ? best : largest;
}

QPixmap IconSizesEngine::Drawn(int Index) const {
    if (!classic_.isNull()) {
        if (Index == 0) {
            return classic_;
        }
        --Index;
    }
    return QPixmap::fromImage(DecodedIconImage(sizes_[static_cast<std::size_t>(Index)]),
                              Qt::NoFormatConversion);
}

QSize IconSizesEngine::actualSize(const QSize& Size, QIcon::Mode, QIcon::State) {
    const int best = BestFor(Size);
    if (best < 0) {
        return {};
    }
    return Fitted(Sizes()[best], Size);
}

QPixmap IconSizesEngine::pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State) {
    const int best = BestFor(Size);
    if (best < 0) {
        return {};
    }
    QPixmap pixmap = Drawn(best);
    if (const QSize wanted = Fitted(pixmap.size(), Size); pixmap.size() != wanted) {
        pixmap = pixmap.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A disabled or selected icon as the style draws it from the normal one, as for any icon.
    if (Mode != QIcon::Normal && qApp != nullptr) {
        QStyleOption option(0);
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(Mode, pixmap, &option);
        if (!generated.isNull()) {
            pixmap = generated;
        }
    }
    return pixmap;
}

void IconSizesEngine::paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) {
    // QIcon::paint hands over a rectangle already of the size shown and aligned: the pixmap fills it,
    // at the density of the device painted on.
    const qreal ratio = Painter->device() != nullptr ? Painter->device()->devicePixelRatio() : 1.0;
    QPixmap drawn = pixmap(Rect.size() * ratio, Mode, State);
    drawn.setDevicePixelRatio(ratio);
    Painter->drawPixmap(Rect, drawn);
}

QString IconSizesEngine::key() const {
    return QStringLiteral("IconSizesEngine");
}

QIconEngine* IconSizesEngine::clone() const {
    return new IconSizesEngine(*this);
}

bool IconSizesEngine::isNull() {
    return classic_.isNull() && sizes_.empty();
}
