// Build-time tool: writes the program icon as PNG files for the hicolor icon
// theme, so that the installed icons are drawn from the very pictures the
// window shows.
//
//   icon_export OUTDIR NAME SIZE...
//
// writes OUTDIR/SIZExSIZE/apps/NAME.png for each SIZE. A size the icon has
// is written as drawn. Another size is enlarged from the largest picture
// whose size divides it, pixel for pixel, so the 16-colour drawing stays
// crisp; failing that, the largest picture is scaled smoothly.

#include "icons.h"
#include "resource.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<QImage> LoadPictures()
{
    std::vector<QImage> pictures;
    const ICONRESOURCE* icon = AfxFindIcon(IDR_MAINFRAME);
    for (int i = 0; icon && i < icon->imageCount; ++i) {
        QImage picture(icon->images[i]);
        if (!picture.isNull() && picture.width() == picture.height())
            pictures.push_back(picture.convertToFormat(QImage::Format_ARGB32));
    }
    return pictures;
}

QImage PictureAt(const std::vector<QImage>& pictures, int size)
{
    const QImage* largest = nullptr;
    const QImage* divisor = nullptr;
    for (const QImage& p : pictures) {
        if (p.width() == size)
            return p;
        if (size % p.width() == 0 && (!divisor || p.width() > divisor->width()))
            divisor = &p;
        if (!largest || p.width() > largest->width())
            largest = &p;
    }
    if (divisor)
        return divisor->scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return largest->scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool Write(const QImage& image, const QString& outDir, const QString& name, int size)
{
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
    if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
        std::fprintf(stderr, "icon_export: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_export OUTDIR NAME SIZE...\n");
        return 2;
    }
    const std::vector<QImage> pictures = LoadPictures();
    if (pictures.empty()) {
        std::fprintf(stderr, "icon_export: the program icon has no square picture\n");
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "icon_export: not a size: %s\n", argv[i]);
            return 2;
        }
        if (!Write(PictureAt(pictures, size), outDir, name, size))
            return 1;
    }
    return 0;
}
