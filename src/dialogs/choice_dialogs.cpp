/*
 * Each dialog here loads its lists when built, opens on the first entries and stores the chosen
 * positions in its own accept, so the caller reads them once exec has returned Accepted. The
 * positions are bare indexes, which ties their meaning to the order in which the items were added.
 */
#include "dialogs/choice_dialogs.h"

#include "dialogs/values/fuel_map_values.h"
#include "foundation/string_table.h"
#include "model/config.h"
#include "performance/string_ids.h"
#include "ui_fuel_map_dialog.h"
#include "ui_performance_dialog.h"

#include <QPushButton>

namespace {

void fill(QComboBox* box, const std::vector<std::string>& items)
{
    for (const std::string& item : items)
        box->addItem(QString::fromStdString(item));
    // An empty list leaves the index at -1, which accept and the OK button of the fuel map dialog
    // take as nothing to choose.
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

} // namespace

CFuelMapDialog::CFuelMapDialog(const CEngine& engine, QWidget* parent)
    : QDialog(parent), m_Ui(std::make_unique<Ui::FuelMapDialog>())
{
    m_Ui->setupUi(this);
    fill(m_Ui->xAxis, FuelMapXAxisItems());
    fill(m_Ui->yAxis, FuelMapYAxisItems());
    fill(m_Ui->rpm, FuelMapRpmItems(engine));
    QPushButton* ok = m_Ui->buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    // Without a line there is nothing to plot.
    ok->setEnabled(m_Ui->rpm->count() > 0);
    connect(m_Ui->buttons, &QDialogButtonBox::accepted, this, &CFuelMapDialog::accept);
    connect(m_Ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CFuelMapDialog::~CFuelMapDialog() = default;

void CFuelMapDialog::accept()
{
    // Calling accept directly gets past the disabled OK button. With no engine-speed line the
    // index is -1, so the dialog stays open and rpmLine never becomes -1.
    if (m_Ui->rpm->currentIndex() < 0)
        return;
    m_Choices.xAxis = m_Ui->xAxis->currentIndex();
    m_Choices.yAxis = m_Ui->yAxis->currentIndex();
    m_Choices.rpmLine = m_Ui->rpm->currentIndex();
    QDialog::accept();
}

void CFuelMapTool::Run(CConfigDoc* current)
{
    if (!current)
        return;
    // The dialog lives on the stack, so its choices are handed on before it goes out of scope.
    CFuelMapDialog dialog(current->GetConfig().GetEngine(), m_Parent);
    if (dialog.exec() == QDialog::Accepted)
        current->GetResults().ShowFuelMapPlot(dialog.Choices());
}

CPerformanceDialog::CPerformanceDialog(QWidget* parent)
    : QDialog(parent), m_Ui(std::make_unique<Ui::PerformanceDialog>())
{
    m_Ui->setupUi(this);
    // Power has to be added before torque, because GetCurve returns the position itself: 0 for
    // power, 1 for torque.
    m_Ui->plot->addItem(QString::fromStdString(LoadStringOrThrow(IDS_POWER)));
    m_Ui->plot->addItem(QString::fromStdString(LoadStringOrThrow(IDS_TORQUE)));
    m_Ui->plot->setCurrentIndex(0);
    m_Ui->buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_Ui->buttons, &QDialogButtonBox::accepted, this, &CPerformanceDialog::accept);
    connect(m_Ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CPerformanceDialog::~CPerformanceDialog() = default;

void CPerformanceDialog::accept()
{
    m_Plot = m_Ui->plot->currentIndex();
    QDialog::accept();
}
