/*
 * A dialog listing the unclosed advances whose closing deadline has passed or falls within the
 * next six days. The constructor builds the layout, centres the window and calls Form_Load, which
 * runs the query and fills the list. When the load succeeds with no rows, showEvent starts Timer1,
 * and Timer1_Timer stops it and rejects, so an empty alert closes right after it appears.
 */
#include "advances/frmAviso.h"

#include "advances/Imagens.h"
#include "core/Numeros.h"
#include "core/Rotinas.h"
#include "core/platform/Clock.h"
#include "core/platform/Database.h"
#include "core/platform/Err.h"
#include "core/platform/Formats.h"
#include "core/platform/ListView.h"
#include "core/platform/Twips.h"
#include "core/platform/WindowPlacement.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// An alert row: the deadline column is centred.
class LinhaAviso : public ListItem
{
public:
    using ListItem::ListItem;

    // Only the alignment of column 3 is overridden; every other role and column goes to ListItem.
    QVariant data(int column, int role) const override
    {
        if (column == 3 && role == Qt::TextAlignmentRole)
            return QVariant::fromValue(int(Qt::AlignCenter));
        return ListItem::data(column, role);
    }
};

} // namespace

frmAviso::frmAviso(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAviso"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A dialog of fixed size with only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("A L E R T A"));
    // 9000 by 4800 twips, converted to pixels.
    setFixedSize(Twips::toPixels(9000), Twips::toPixels(4800));

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));

    auto *image1 = new QLabel(frame1);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(Imagens::alerta());
    image1->setFixedSize(40, 40);
    image1->setAlignment(Qt::AlignCenter);

    auto *label1 = new QLabel(QStringLiteral("Adiantamentos com prazo em vencimento"), frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont f = label1->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    label1->setFont(f);

    m_lvList = new ListView(frame1);
    m_lvList->setObjectName(QStringLiteral("lvList"));
    m_lvList->setColumns({{QStringLiteral("PROC."), 80},
                          {QStringLiteral("NOME"), 230},
                          {QStringLiteral("FINALIDADE"), 140},
                          {QStringLiteral("FECHAR EM"), 90, Qt::AlignCenter}});
    m_lvList->setAlternatingRowColors(true);

    auto *command1 = new QPushButton(QStringLiteral("OK"), frame1);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setDefault(true);
    command1->setMinimumWidth(90);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *cabecalho = new QHBoxLayout;
    cabecalho->addWidget(image1);
    cabecalho->addWidget(label1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(command1);
    auto *interno = new QVBoxLayout(frame1);
    interno->addLayout(cabecalho);
    interno->addWidget(m_lvList, 1);
    interno->addLayout(botoes);
    auto *externo = new QVBoxLayout(this);
    externo->setContentsMargins(8, 4, 8, 8);
    externo->addWidget(frame1);

    // Timer1 runs only to close an empty alert once it has been shown.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(10);
    connect(m_timer1, &QTimer::timeout, this, &frmAviso::Timer1_Timer);

    // Centred and loaded before it is shown, so the query runs while the window is still hidden.
    centreOnScreen(this);
    Form_Load();
}

frmAviso::~frmAviso() = default;

// The last deadline that counts is the date six days ahead, one day less when that moment falls
// exactly at midnight. Example: now at 10:00 on day D gives D+6; now at exactly 00:00 on day D
// gives D+5.
QDate frmAviso::Ultimo_Prazo(const QDateTime &agora)
{
    const QDateTime limite = agora.addDays(6);
    // Midnight of the sixth day is not earlier than itself.
    return limite.time() > QTime(0, 0) ? limite.date() : limite.date().addDays(-1);
}

void frmAviso::Form_Load()
{
    // Advances of a requisition whose authoriser or type has gone are still due.
    static const QString sql = QStringLiteral(
        "SELECT Requisicao.SEQ, Executor.NOME, Tipos.TIPO, Adiantamento.FECHAR_EM "
        "FROM Adiantamento "
        "INNER JOIN Requisicao ON Requisicao.SEQ = Adiantamento.PROCESSO "
        "LEFT JOIN Executor ON Executor.ORDEM = Requisicao.ORGAO "
        "LEFT JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE "
        "WHERE Adiantamento.FECHAMENTO IS NULL AND Adiantamento.FECHAR_EM <= ? "
        "ORDER BY Adiantamento.FECHAR_EM, Requisicao.SEQ");

    // The wait cursor is restored before any error box, whatever the outcome.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_lvList->clear();
    QSqlQuery q = Sql::query();
    QList<QTreeWidgetItem *> linhas;
    bool ok = Sql::exec(q, sql, {Fmt::isoDate(Ultimo_Prazo(Clock::now()))});
    if (ok) {
        while (q.next()) {
            // A NULL name or type gives an empty cell.
            const auto texto = [&q](int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); };
            auto *linha = new LinhaAviso(
                {Formata_Processo(q.value(0).toLongLong()), texto(1), texto(2), QString()});
            // The process number is the row's key.
            linha->setKey(q.value(0).toLongLong());
            linha->setDate(3, Fmt::fromIso(texto(3)));
            linhas.append(linha);
        }
        // A read error in the middle of the loop keeps the rows already read, raises the SQL error
        // and marks the load as failed.
        if (q.lastError().isValid()) {
            Err::raiseSql(q.lastError());
            ok = false;
        }
    }
    m_lvList->addTopLevelItems(linhas);
    // m_vazia is set only for a successful load with no rows, so a failed load keeps the window
    // open behind its error box.
    m_vazia = ok && linhas.isEmpty();
    QApplication::restoreOverrideCursor();
    if (!ok)
        Mostra_Erro(QStringLiteral("Função Form_Load"));
}

void frmAviso::showEvent(QShowEvent *event)
{
    // The base show runs first, so the timer can only be started once the dialog is showing.
    QDialog::showEvent(event);
    // Nothing due: the window goes again at once.
    if (m_vazia)
        m_timer1->start();
}

void frmAviso::Timer1_Timer()
{
    // Stopped first so that the timeout is handled once; reject then closes the dialog.
    m_timer1->stop();
    reject();
}
