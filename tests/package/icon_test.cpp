// The hicolor icons that the build draws are the program icon's own
// pictures: the sizes it was drawn at unchanged, the others enlarged pixel
// for pixel.

#include "icons.h"
#include "resource.h"

#include <QImage>
#include <QTest>

#include <vector>

namespace {

// ARGB32 is also what Installed returns, so pixels compare like with like. The vector is empty
// when the icon is not found.
std::vector<QImage> DrawnPictures()
{
    std::vector<QImage> pictures;
    const ICONRESOURCE* icon = AfxFindIcon(IDR_MAINFRAME);
    for (int i = 0; icon && i < icon->imageCount; ++i)
        pictures.push_back(QImage(icon->images[i]).convertToFormat(QImage::Format_ARGB32));
    return pictures;
}

QImage Installed(int size)
{
    // The one argument fills both %1 places, so 48 leads to the 48x48 directory. A file that
    // cannot be read gives a null image, which the tests check for before comparing.
    const QString path = QStringLiteral(TOVALEN_ICON_ROOT "/%1x%1/apps/" TOVALEN_APP_ID ".png").arg(size);
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Fully transparent pixels are alike whatever colour they keep.
bool SamePixel(QRgb a, QRgb b)
{
    return a == b || (qAlpha(a) == 0 && qAlpha(b) == 0);
}

// Whether image is picture with every pixel repeated factor times each way.
bool IsEnlargement(const QImage& image, const QImage& picture)
{
    // A 48 pixel icon passes against a 16 pixel picture, but against a 32 pixel one 48 % 32 leaves
    // 16. An icon smaller than the picture leaves a remainder too.
    if (image.width() % picture.width() != 0 || image.height() != image.width() || picture.height() != picture.width())
        return false;
    const int factor = image.width() / picture.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Integer division leads each block back to its source pixel: with factor 3, columns 0
            // to 2 read picture column 0 and columns 45 to 47 read column 15.
            if (!SamePixel(image.pixel(x, y), picture.pixel(x / factor, y / factor)))
                return false;
        }
    }
    return true;
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void drawnSizesAreThePictures_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16x16") << 16;
        QTest::newRow("32x32") << 32;
    }
    void drawnSizesAreThePictures()
    {
        QFETCH(int, size);
        const QImage installed = Installed(size);
        QVERIFY2(!installed.isNull(), "no icon of that size was drawn");
        const QImage* drawn = nullptr;
        // drawn will point into this vector, so it has to outlive the loop and the comparisons
        // after it.
        const std::vector<QImage> pictures = DrawnPictures();
        for (const QImage& p : pictures) {
            if (p.width() == size)
                drawn = &p;
        }
        QVERIFY2(drawn, "the program icon has no picture of that size");
        QCOMPARE(installed.size(), drawn->size());
        // Equal sizes make the factor 1, so this compares pixel with pixel.
        QVERIFY(IsEnlargement(installed, *drawn));
    }

    void otherSizesAreEnlargedPictures_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("48x48") << 48;
        QTest::newRow("64x64") << 64;
        QTest::newRow("128x128") << 128;
    }
    void otherSizesAreEnlargedPictures()
    {
        QFETCH(int, size);
        const QImage installed = Installed(size);
        QVERIFY2(!installed.isNull(), "no icon of that size was drawn");
        QCOMPARE(installed.size(), QSize(size, size));
        // One match is enough: 64 can come from 16 by 4 or from 32 by 2.
        bool enlarged = false;
        for (const QImage& p : DrawnPictures())
            enlarged = enlarged || IsEnlargement(installed, p);
        QVERIFY2(enlarged, "the icon is not a drawn picture enlarged pixel for pixel");
    }
};

QTEST_APPLESS_MAIN(IconTest)
#include "icon_test.moc"
