// Draws the blank customer interview worksheet, Worksheet.pdf, that sales
// staff fill in by hand before they build a configuration: the build runs it
// to put the sheet beside the program, and the installation ships it.
//
//   make_worksheet <output.pdf>
//
// Needs a Qt platform for its fonts; the build runs it with
// QT_QPA_PLATFORM=offscreen. The file is written whole or not at all.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Page geometry in points (1/72 inch) on US Letter.
constexpr double kPageW = 612.0;
constexpr double kPageH = 792.0;
constexpr double kMargin = 42.0;
constexpr double kRight = kPageW - kMargin;
constexpr double kBottom = kPageH - 48.0;
constexpr double kRow = 19.5;

const QColor kNavy(0x1b, 0x3d, 0x5f);
const QColor kOrange(0xf0, 0x8a, 0x3c);

struct FIELD {
    QString label;
    double share; // of the row's width
};

class CWorksheet {
public:
    explicit CWorksheet(QPdfWriter& writer) : m_Writer(writer), m_Painter(&writer)
    {
        m_Painter.setRenderHint(QPainter::Antialiasing);
        m_Painter.scale(writer.resolution() / 72.0, writer.resolution() / 72.0);
        StartPage();
    }

    bool Ok() const { return m_Painter.isActive(); }

    void Section(const QString& title, double needs)
    {
        if (m_Y + 26 + needs > kBottom)
            NewPage();
        m_Y += 6;
        m_Painter.fillRect(QRectF(kMargin, m_Y, kRight - kMargin, 15), kNavy);
        m_Painter.setPen(Qt::white);
        m_Painter.setFont(Font(10, true));
        m_Painter.drawText(QRectF(kMargin + 6, m_Y, kRight - kMargin - 12, 15), Qt::AlignLeft | Qt::AlignVCenter, title);
        m_Painter.setPen(Qt::black);
        m_Y += 17;
    }

    // Labelled blanks side by side across the width.
    void Fields(const std::vector<FIELD>& fields)
    {
        double x = kMargin;
        const double width = kRight - kMargin;
        m_Painter.setFont(Font(8.5, false));
        const QFontMetricsF metrics(m_Painter.font());
        for (const FIELD& field : fields) {
            const double cell = width * field.share;
            const double base = m_Y + kRow - 5;
            m_Painter.drawText(QPointF(x, base - 2), field.label);
            const double start = x + metrics.horizontalAdvance(field.label) + 4;
            m_Painter.setPen(QPen(Qt::black, 0.6));
            m_Painter.drawLine(QPointF(start, base), QPointF(x + cell - 10, base));
            m_Painter.setPen(Qt::black);
            x += cell;
        }
        m_Y += kRow;
    }

    // A label and check boxes, as many to a line as fit in the columns given.
    void Checks(const QString& label, const QStringList& options, int columns, double labelWidth = 110)
    {
        m_Painter.setFont(Font(8.5, false));
        const double x0 = kMargin + labelWidth;
        const double column = (kRight - x0) / columns;
        int index = 0;
        if (!label.isEmpty())
            m_Painter.drawText(QPointF(kMargin, m_Y + kRow - 7), label);
        for (const QString& option : options) {
            if (index > 0 && index % columns == 0)
                m_Y += kRow - 4;
            const double x = x0 + (index % columns) * column;
            const double base = m_Y + kRow - 7;
            m_Painter.setPen(QPen(Qt::black, 0.8));
            m_Painter.drawRect(QRectF(x, base - 8, 8, 8));
            m_Painter.setPen(Qt::black);
            m_Painter.drawText(QPointF(x + 12, base), option);
            ++index;
        }
        m_Y += kRow;
    }

    // Ruled lines down to the foot of the page.
    void LinesToBottom()
    {
        m_Painter.setPen(QPen(Qt::black, 0.6));
        while (m_Y + kRow <= kBottom) {
            m_Y += kRow;
            m_Painter.drawLine(QPointF(kMargin, m_Y - 5), QPointF(kRight, m_Y - 5));
        }
        m_Painter.setPen(Qt::black);
    }

    void Finish()
    {
        DrawFooter();
        m_Painter.end();
    }

private:
    static QFont Font(double points, bool bold)
    {
        // The sheet's user space is in points, so a pixel size in it is a point size on paper.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(qRound(points));
        font.setBold(bold);
        return font;
    }

    void StartPage()
    {
        ++m_nPage;
        m_Painter.setPen(Qt::black);
        m_Painter.setFont(Font(20, true));
        m_Painter.setPen(kNavy);
        m_Painter.drawText(QPointF(kMargin, 62), QStringLiteral("Torvane"));
        m_Painter.setFont(Font(15, true));
        m_Painter.setPen(Qt::black);
        m_Painter.drawText(QRectF(kMargin, 44, kRight - kMargin, 24), Qt::AlignRight | Qt::AlignBottom,
                           QStringLiteral("Vehicle Specification Worksheet"));
        m_Painter.fillRect(QRectF(kMargin, 70, kRight - kMargin, 3), kOrange);
        m_Y = 78;
        if (m_nPage == 1)
            Fields({{QStringLiteral("Date:"), 0.3}, {QStringLiteral("Prepared by:"), 0.4},
                    {QStringLiteral("Phone:"), 0.3}});
        else
            Fields({{QStringLiteral("Customer:"), 0.6}, {QStringLiteral("Date:"), 0.4}});
    }

    void DrawFooter()
    {
        m_Painter.setFont(Font(8, false));
        m_Painter.setPen(QPen(Qt::black, 0.6));
        m_Painter.drawLine(QPointF(kMargin, kPageH - 40), QPointF(kRight, kPageH - 40));
        m_Painter.drawText(QRectF(kMargin, kPageH - 38, kRight - kMargin, 12), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("Torvane \u2013 Vehicle Specification Worksheet"));
        m_Painter.drawText(QRectF(kMargin, kPageH - 38, kRight - kMargin, 12), Qt::AlignRight | Qt::AlignTop,
                           QStringLiteral("Page %1").arg(m_nPage));
    }

    void NewPage()
    {
        DrawFooter();
        m_Writer.newPage();
        StartPage();
    }

    QPdfWriter& m_Writer;
    QPainter m_Painter;
    double m_Y = 0;
    int m_nPage = 0;
};

void DrawWorksheet(CWorksheet& sheet)
{
    const auto f = [](const char* label, double share) { return FIELD{QString::fromUtf8(label), share}; };

    sheet.Section(QStringLiteral("Customer"), 4 * kRow);
    sheet.Fields({f("Company:", 0.6), f("Contact:", 0.4)});
    sheet.Fields({f("Address:", 1.0)});
    sheet.Fields({f("City:", 0.45), f("State:", 0.2), f("ZIP:", 0.35)});
    sheet.Fields({f("Phone:", 0.35), f("Fax:", 0.3), f("E-mail:", 0.35)});

    sheet.Section(QStringLiteral("Vehicle Type"), 5 * kRow);
    sheet.Checks(QStringLiteral("Vehicle:"), {QStringLiteral("Truck"), QStringLiteral("Bus")}, 4);
    sheet.Fields({f("Application:", 0.6), f("Fleet size:", 0.4)});
    sheet.Checks(QStringLiteral("Type:"),
                 {QStringLiteral("Conv. Truck/Trailer"), QStringLiteral("COE Truck/Trailer"),
                  QStringLiteral("Straight Truck"), QStringLiteral("Transit Bus"), QStringLiteral("Motor Coach"),
                  QStringLiteral("Motor Home"), QStringLiteral("Fire Truck Pumps"), QStringLiteral("Crash Truck"),
                  QStringLiteral("Ladder Truck"), QStringLiteral("Transit Mixer"), QStringLiteral("Refuse Hauler"),
                  QStringLiteral("Other")},
                 4);

    sheet.Section(QStringLiteral("Preferences"), 3 * kRow);
    sheet.Checks(QStringLiteral("Units:"), {QStringLiteral("US customary"), QStringLiteral("Metric")}, 4);
    sheet.Checks(QStringLiteral("Most important:"),
                 {QStringLiteral("Performance"), QStringLiteral("Fuel economy"), QStringLiteral("Balanced")}, 4);
    sheet.Fields({f("Cruise speed:", 0.34), f("Top speed:", 0.33), f("Engine r/min at cruise:", 0.33)});

    sheet.Section(QStringLiteral("Vehicle Configuration"), 5 * kRow);
    sheet.Fields({f("Gross combination weight (lb):", 0.5), f("Gross vehicle weight (lb):", 0.5)});
    sheet.Checks(QStringLiteral("Trailers:"), {QStringLiteral("None"), QStringLiteral("1"), QStringLiteral("2"),
                                               QStringLiteral("3")}, 4);
    sheet.Checks(QStringLiteral("Trailer type:"), {QStringLiteral("Van"), QStringLiteral("Flatbed"),
                                                   QStringLiteral("Tank"), QStringLiteral("Other")}, 4);
    sheet.Checks(QStringLiteral("Aerodynamics:"), {QStringLiteral("None"), QStringLiteral("Roof deflector"),
                                                   QStringLiteral("Full package")}, 4);
    sheet.Fields({f("Height (ft):", 0.3), f("Width (in):", 0.3), f("Wheelbase (in):", 0.4)});

    sheet.Section(QStringLiteral("Tires"), 3 * kRow);
    sheet.Fields({f("Steer tires:", 0.5), f("Size:", 0.25), f("Revs/mile:", 0.25)});
    sheet.Fields({f("Drive tires:", 0.5), f("Size:", 0.25), f("Revs/mile:", 0.25)});
    sheet.Fields({f("Trailer tires:", 0.5), f("Size:", 0.25), f("Revs/mile:", 0.25)});

    sheet.Section(QStringLiteral("Engine"), 3 * kRow);
    sheet.Fields({f("Make:", 0.35), f("Model:", 0.35), f("Fuel:", 0.3)});
    sheet.Fields({f("Rated power (hp):", 0.35), f("at (r/min):", 0.3), f("Governed (r/min):", 0.35)});
    sheet.Fields({f("Peak torque (lb-ft):", 0.35), f("at (r/min):", 0.3), f("Emissions level:", 0.35)});

    sheet.Section(QStringLiteral("Transmission"), 3 * kRow);
    sheet.Checks(QStringLiteral("Kind:"), {QStringLiteral("Manual"), QStringLiteral("Automated manual"),
                                           QStringLiteral("Automatic")}, 4);
    sheet.Fields({f("Make:", 0.35), f("Model:", 0.35), f("Forward speeds:", 0.3)});
    sheet.Fields({f("Torque converter:", 0.5), f("Retarder:", 0.5)});

    sheet.Section(QStringLiteral("Accessories"), 3 * kRow);
    sheet.Checks({}, {QStringLiteral("Air conditioning"), QStringLiteral("Air compressor"),
                      QStringLiteral("Power steering"), QStringLiteral("Fan clutch"), QStringLiteral("Alternator"),
                      QStringLiteral("PTO")}, 3, 0);
    sheet.Fields({f("Alternator (A):", 0.33), f("PTO load (hp):", 0.33), f("Other:", 0.34)});

    sheet.Section(QStringLiteral("Axles"), 3 * kRow);
    sheet.Checks(QStringLiteral("Drive:"), {QStringLiteral("4x2"), QStringLiteral("6x2"), QStringLiteral("6x4"),
                                            QStringLiteral("8x4")}, 4);
    sheet.Fields({f("Rear axle make/model:", 0.6), f("Ratio:", 0.4)});
    sheet.Fields({f("Steer axle rating (lb):", 0.5), f("Drive axle rating (lb):", 0.5)});

    sheet.Section(QStringLiteral("Road Surface"), 2 * kRow);
    sheet.Checks({}, {QStringLiteral("Smooth Concrete (1.0)"), QStringLiteral("Worn Concrete (1.2)"),
                      QStringLiteral("Cold Blacktop (1.2)"), QStringLiteral("Hot Blacktop (1.5)"),
                      QStringLiteral("Hard Soil (1.75)"), QStringLiteral("Hard Gravel (2.0)"),
                      QStringLiteral("Loose Gravel (7.5)"), QStringLiteral("Sand (12.0)")}, 4, 0);

    sheet.Section(QStringLiteral("Terrain"), 2 * kRow);
    sheet.Checks({}, {QStringLiteral("Nearly Flat (0% - 1.5%)"), QStringLiteral("Rolling (1.5% - 3%)"),
                      QStringLiteral("Mountainous (3% - 6%)")}, 3, 0);
    sheet.Fields({f("Steepest grade (%):", 0.5), f("Length of it (mi):", 0.5)});

    sheet.Section(QStringLiteral("Performance Report"), 3 * kRow);
    sheet.Checks({}, {QStringLiteral("Front Cover"), QStringLiteral("Summary Letter"),
                      QStringLiteral("Acceleration"), QStringLiteral("Constant Speed Fuel Economy"),
                      QStringLiteral("Gradeability"), QStringLiteral("Operating Range"),
                      QStringLiteral("Shift Schedule"), QStringLiteral("Startability"),
                      QStringLiteral("Vehicle Power Capabilities")}, 3, 0);

    sheet.Section(QStringLiteral("Simulation Report"), 4 * kRow);
    sheet.Fields({f("Route:", 0.6), f("Trips per year:", 0.4)});
    sheet.Checks({}, {QStringLiteral("Summary Letter"), QStringLiteral("Gear Shift Summary"),
                      QStringLiteral("Percent of Time"), QStringLiteral("Percent of Fuel"),
                      QStringLiteral("Percent of Speed"), QStringLiteral("Idle Fuel Analysis"),
                      QStringLiteral("Trip Activity"), QStringLiteral("Route Statistics")}, 3, 0);

    sheet.Section(QStringLiteral("Notes"), 4 * kRow);
    sheet.LinesToBottom();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_worksheet <output.pdf>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const QString temporary = target + QStringLiteral(".tmp");
    {
        QPdfWriter writer(temporary);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("Vehicle Specification Worksheet"));
        writer.setCreator(QStringLiteral("Torvane"));
        CWorksheet sheet(writer);
        if (!sheet.Ok()) {
            std::fprintf(stderr, "make_worksheet: cannot write %s\n", qPrintable(temporary));
            return 1;
        }
        DrawWorksheet(sheet);
        sheet.Finish();
    }
    std::error_code error;
    std::filesystem::rename(temporary.toStdString(), target.toStdString(), error);
    if (error) {
        std::fprintf(stderr, "make_worksheet: cannot write %s\n", qPrintable(target));
        QFile::remove(temporary);
        return 1;
    }
    return 0;
}
