#pragma once

#include "core/records/BarraRegistros.h"
#include "core/records/Edicao.h"

#include <QWidget>

#include <optional>

class ListView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QuadroEmpenho;

// "Planilha de Transporte": the transport sheets of an advance. The user
// types or picks the advance, steps through its sheets newest first ("<<"
// one newer, ">>" one older), enters, alters, deletes and prints sheets,
// and keeps the expense lines of the sheet shown (at most 20, in the
// editor "Despesas da Planilha"). The page "Agrupamento das Despesas"
// gathers the lines of every sheet of the advance and sends them on: to
// the transfer file Temp/Temp.txt, which the import reads, or straight into
// the advance's accounting in place of its lines.
//
// Browsing (after the opening, "Cancel", "Gravar" and "Excluir") the
// sheet's fields are locked; "Incluir" and "Alterar" open them with only
// "Gravar" and "Cancel" offered. A save that was declined or failed stays
// in its mode with everything as typed. No command of the main window
// opens it; it deletes itself when closed and forgets the sheets it read.
class frmTransporte : public QWidget
{
    Q_OBJECT
public:
    explicit frmTransporte(QWidget *parent = nullptr);
    ~frmTransporte() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *paginaPlanilha();
    QWidget *paginaAgrupamento();

    void Command1_Click(BarraRegistros::Botao botao);
    void Command6_Click(int index);
    void Timer1_Timer();
    void Carrega_registros();
    void Mostra_dados();
    void Limpa_campos();
    // Enters that state: the bar, the focus.
    void Habilita_botoes(const Edicao &edicao);
    void Grava_planilha();
    void Excluir();
    void imprimir();
    void mskitem_Change();
    void txtchegada_Change();
    void txtchegada_LostFocus();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void editaLinha(Gravacao modo, qint64 linha);
    void SSTab1_Click(int pagina);
    void Command7_Click();
    void cmdEnviar_dados_Click();

    // The sheet in mskitem ("0012", or "15" just after it was stored);
    // nullopt when it shows none.
    std::optional<qint64> planilhaMostrada() const;
    void mostraSoma();
    void aviso(const QString &texto, int icone, QWidget *foco = nullptr);

    Edicao m_edicao;  // what the next "Gravar" does, and into which sheet

    QuadroEmpenho *m_frame1 = nullptr;
    BarraRegistros *m_barra = nullptr;
    QLabel *m_lblplanilha = nullptr;
    QTabWidget *m_sstab1 = nullptr;
    QWidget *m_frame3 = nullptr;
    QLineEdit *m_txtdata = nullptr;
    QLineEdit *m_txtcidade = nullptr;
    QPlainTextEdit *m_txtdestino = nullptr;
    QLineEdit *m_txtveiculo = nullptr;
    QLineEdit *m_txtplaca = nullptr;
    QLineEdit *m_txtmotorista = nullptr;
    QLineEdit *m_txtsaida = nullptr;
    QLineEdit *m_txtchegada = nullptr;
    QPlainTextEdit *m_txtmotivo = nullptr;
    QPlainTextEdit *m_txtacompanhantes = nullptr;
    QPlainTextEdit *m_txtobs = nullptr;
    QLabel *m_lblsoma = nullptr;
    QWidget *m_frame2 = nullptr;
    ListView *m_listView1 = nullptr;
    QLabel *m_lbllanca_1 = nullptr;
    QLineEdit *m_mskitem = nullptr;
    QLineEdit *m_txtmarca = nullptr;
    QLabel *m_label2 = nullptr;
    ListView *m_listView2 = nullptr;
    QPushButton *m_command7 = nullptr;
    QPushButton *m_cmdEnviar_dados = nullptr;
    QProgressBar *m_pbr = nullptr;
};
