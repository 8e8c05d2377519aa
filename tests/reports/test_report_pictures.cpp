// The pictures of the printed reports built into the program: every vehicle
// picture a configuration can be shown with, and the logo of the page header,
// load from their resources and draw something. When TORVANE_SHOTS_DIR names a
// folder the vehicle pictures are also written there on one sheet to look at.
#include "reports/pages/report_job.h"
#include "test_classes.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QSvgRenderer>
#include <QTest>

#include <set>

namespace {

// The picture ids of the six columns for each application code 0..29; 0 is no
// picture.
constexpr int kPictureTable[30][6] = {
    {119, 0, 0, 0, 0, 0},           {251, 252, 0, 0, 0, 0},         {253, 0, 0, 0, 0, 0},
    {130, 0, 0, 0, 213, 0},         {218, 0, 0, 0, 0, 0},           {254, 0, 0, 0, 0, 0},
    {0, 261, 255, 0, 256, 0},       {135, 0, 0, 0, 220, 0},         {263, 261, 249, 250, 134, 211},
    {263, 261, 247, 266, 137, 267}, {263, 261, 244, 245, 139, 227}, {0, 0, 246, 0, 140, 0},
    {133, 0, 0, 0, 0, 0},           {117, 0, 0, 0, 0, 0},           {116, 0, 0, 0, 0, 0},
    {132, 0, 0, 0, 0, 0},           {263, 261, 240, 270, 129, 271}, {121, 0, 0, 0, 0, 0},
    {126, 0, 0, 0, 0, 0},           {263, 261, 257, 258, 259, 260}, {136, 0, 0, 0, 0, 0},
    {123, 0, 0, 0, 0, 0},           {120, 0, 0, 0, 0, 0},           {124, 0, 0, 0, 0, 0},
    {114, 0, 0, 0, 0, 0},           {128, 0, 0, 0, 0, 0},           {122, 0, 0, 0, 0, 0},
    {118, 0, 0, 0, 0, 0},           {127, 0, 0, 0, 0, 0},           {117, 0, 0, 0, 0, 0},
};

std::set<int> VehiclePictureIds()
{
    std::set<int> ids;
    for (const auto& row : kPictureTable)
        for (const int id : row)
            if (id != 0)
                ids.insert(id);
    return ids;
}

QString Resource(int id)
{
    return QString::fromStdString(ReportPictureResource(id));
}

// The share of the image's pixels that are not white (or transparent).
double InkedShare(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qint64 inked = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) > 0 && (qRed(pixel) < 240 || qGreen(pixel) < 240 || qBlue(pixel) < 240))
                ++inked;
        }
    return double(inked) / (double(argb.width()) * argb.height());
}

} // namespace

class TestReportPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureLoads_data();
    void everyPictureLoads();
    void contactSheet();
};

void TestReportPictures::everyPictureLoads_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("kind"); // 0 vehicle, 1 logo, 2 a band of the front cover
    // The application table gives 51 different pictures; shared ones are one file.
    QCOMPARE(VehiclePictureIds().size(), std::size_t(51));
    for (const int id : VehiclePictureIds())
        QTest::addRow("vehicle %d", id) << id << 0;
    QTest::addRow("logo") << LOGO_PICTURE_ID << 1;
    for (const int id : {284, 285, 286})
        QTest::addRow("cover %d", id) << id << 2;
}

void TestReportPictures::everyPictureLoads()
{
    QFETCH(int, id);
    QFETCH(int, kind);

    // Through the image reader, as the page drawers load them.
    const QImage image(Resource(id));
    QVERIFY2(!image.isNull(), qPrintable(Resource(id)));
    QVERIFY(image.width() > 0 && image.height() > 0);

    QSvgRenderer renderer(Resource(id));
    QVERIFY(renderer.isValid());
    const QSize size = renderer.defaultSize();
    if (kind == 2) {
        // The cover's bands are stacked into one picture: equal widths.
        QCOMPARE(size, QSize(986, 425));
        QVERIFY(InkedShare(image) > 0.05);
        return;
    }
    if (kind == 0) {
        // Fitted into a box four times as wide as high, a picture of another
        // shape would leave a band empty or shrink its vehicle.
        QCOMPARE(size.width(), 4 * size.height());
    } else {
        // The logo takes the right half of the header, one line of heading high.
        QVERIFY(size.width() >= 6 * size.height());
    }
    // Drawn, not an empty canvas: an outline and fills cover a fair part.
    const double inked = InkedShare(image);
    QVERIFY2(inked > 0.05 && inked < 0.8, qPrintable(QString::number(inked)));
}

void TestReportPictures::contactSheet()
{
    const QString folder = qEnvironmentVariable("TORVANE_SHOTS_DIR");
    if (folder.isEmpty())
        QSKIP("TORVANE_SHOTS_DIR is not set");
    const std::set<int> ids = VehiclePictureIds();
    const int columns = 3, cellW = 480, cellH = 150;
    const int rows = (int(ids.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QDir().mkpath(folder);
    QPainter painter(&sheet);
    int index = 0;
    for (const int id : ids) {
        const QRect cell((index % columns) * cellW, (index / columns) * cellH, cellW, cellH);
        QSvgRenderer(Resource(id)).render(&painter, QRectF(cell.x() + 10, cell.y() + 22, 460, 115));
        painter.drawText(cell.adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(id));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        QImage(Resource(id)).save(QDir(folder).filePath(QStringLiteral("report_picture_%1.png").arg(id)));
        ++index;
    }
    painter.end();
    QVERIFY(sheet.save(QDir(folder).filePath(QStringLiteral("report_pictures.png"))));
    QImage logo(1040, 144, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter logoPainter(&logo);
    QSvgRenderer(Resource(LOGO_PICTURE_ID)).render(&logoPainter);
    logoPainter.end();
    QVERIFY(logo.save(QDir(folder).filePath(QStringLiteral("report_logo.png"))));
}

TORVANE_TEST_CLASS(TestReportPictures)
#include "test_report_pictures.moc"
