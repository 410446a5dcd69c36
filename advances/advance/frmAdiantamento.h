#pragma once

#include "advances/advance/cAdiantamento.h"
#include "core/platform/base/Money.h"
#include "core/records/Registro.h"

#include <QWidget>

#include <optional>

class CaixaData;
class QCalendarWidget;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Adiantamento - Empenho": opens the advance of a requisition (Inclui) or
// changes it (Altera the advance `empenho`). Page "Abertura" takes the
// empenho, the opening and withdrawal dates, the accounting deadline
// (proposed from the withdrawal date and the term of the requisition's
// advance type) and the payment order; page "Fechamento", open only when
// altering, the closing date, the refund (proposed from the requisition's
// value less the advance's expense lines) and its date, and the annulled
// mark. "OK" checks what was typed, stores through the window's own
// advance record (the one it loaded, so an advance that another computer
// changed meanwhile is refused rather than overwritten; the record
// refuses what any closing refuses, cAdiantamento::Save_ad) and closes; a
// declined, refused or failed store keeps the window open as typed. Modeless and kept above
// the other windows; it deletes itself when closed.
class frmAdiantamento : public QWidget
{
    Q_OBJECT
public:
    frmAdiantamento(Gravacao modo, qint64 processo, qint64 empenho = 0, QWidget *parent = nullptr);
    ~frmAdiantamento() override;

    // Altera: loads the advance by its key into the window; false (after a
    // box) when it is not there or cannot be read: the opener then drops
    // the window. Called by the constructor.
    bool Carrega_dados();
    bool Carregado() const { return m_carregado; }

signals:
    // The advance was stored: the opener refreshes its list.
    void gravado(qint64 empenho);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Command1_Click();
    void dtpretirada_Change();
    void dtpfechamento_Click();
    void MonthView1_DateClick(const QDate &dia);
    // The empenho typed: its digits without the "/"; nullopt when none.
    std::optional<qint64> empenhoDigitado() const;
    // The requisition's type and value, read once.
    bool leRequisicao();
    // The term of the requisition's type ("05 dias"), read once; nullopt
    // after a box saying why it cannot be read. A term without its days is
    // told once, when it is read.
    std::optional<QString> prazoDoTipo();
    void avisa(const QString &texto, QWidget *foco);
    // Whether a row was read; a row not there gets `naoEncontrado` in a
    // box, a failure the error box with `origem`.
    bool lido(Resultado resultado, const QString &naoEncontrado, const QString &origem);

    Gravacao m_modo;
    qint64 m_processo;
    qint64 m_empenho;
    bool m_carregado = true;

    bool m_requisicaoLida = false;
    qint64 m_finalidade = 0;
    Money m_valor;
    // The advance as loaded and stored here.
    cAdiantamento m_adiantamento;
    bool m_prazoLido = false;
    std::optional<QString> m_prazo;

    QTabWidget *m_sSTab1 = nullptr;
    QGroupBox *m_frame3 = nullptr;
    QLineEdit *m_mskempenho = nullptr;
    QDateEdit *m_dtpabertura = nullptr;
    CaixaData *m_dtpretirada = nullptr;
    CaixaData *m_dtpfechar_em = nullptr;
    QLineEdit *m_mskOP = nullptr;
    QGroupBox *m_frame4 = nullptr;
    CaixaData *m_dtpfechamento = nullptr;
    QLineEdit *m_mskdev = nullptr;
    CaixaData *m_dtpdevolucao = nullptr;
    QCalendarWidget *m_monthView1 = nullptr;
    QCheckBox *m_check1 = nullptr;
    QGroupBox *m_frame1 = nullptr;
    QLineEdit *m_txtprocesso = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
};
