#pragma once

#include "core/records/Edicao.h"

#include <QWidget>

#include <optional>

class ComboRecarregavel;
class ListView;
class QuadroEmpenho;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Cadastro de Viagens", the trip log: the user chooses an advance (typed
// or picked in "Procura"), sees its trips on the page "Consulta", enters or
// alters a trip on the page "Cadastro", keeps the trip's expense lines
// (expense lines of the advance that carry the trip's number, entered in
// the editor frmDespesas) and prints the trip sheet. The main window's
// button "5" opens and closes it; it stays above the other windows and
// deletes itself when closed.
//
// States: browsing ("Consulta"; the empenho can be changed), a new trip
// ("Cadastro"; "Gravar" on, the expense buttons off), a trip saved
// (browsing on "Cadastro": "Gravar" off, the expense buttons on) and
// altering a trip (both on).
class frmViagem : public QWidget
{
    Q_OBJECT
public:
    explicit frmViagem(QWidget *parent = nullptr);
    ~frmViagem() override;

    // Checks the trip's fields and stores it (a new trip or the one being
    // altered); true when it was stored, with its number in mskitem.
    bool Salvar();
    // Loads the trip `escolhida` (the one highlighted in the list of trips)
    // into the fields and lists its expense lines; false (told) when it is no longer there.
    bool Carrega_dados(qint64 escolhida);
    // Prints the sheet of the trip in mskitem through the print dialog.
    void imprimir();

    // The expense line highlighted in the trip's list of lines; 0 for none.
    qint64 Seq_despesa() const;

private:
    QGroupBox *quadroEmpenho();
    QWidget *paginaConsulta();
    QWidget *paginaCadastro();
    void Form_Load();
    void Command1_Click(int index);
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void mnuexcluir_Click();
    void Timer1_Timer();
    void lstViagem_ItemClick();
    void cmbuf_Click();
    void cmbcidade_Click();

    // The empenho typed or picked: the box's digits; nullopt when it has none.
    std::optional<qint64> empenho() const;
    // The trip in mskitem; nullopt when it shows none.
    std::optional<qint64> viagemMostrada() const;
    // The trip highlighted in the list of trips: the one "Alterar dados da
    // Planilha" and "Excluir item" act on; nullopt when none is.
    std::optional<qint64> viagemEscolhida() const;
    // Lists the advance's trips with `destaque` highlighted while it is listed.
    void listaViagens(std::optional<qint64> destaque);
    void mostraEscolhida();
    void listaNotas();
    void editaDespesa(Gravacao modo, qint64 linha);
    // Enters that state on that page (the other locked): "Gravar", the
    // expense buttons and the empenho as the states above say.
    void Habilita_botoes(int pagina, const Edicao &edicao);
    void avisa(const QString &texto, int icone, QWidget *foco = nullptr);

    Edicao m_edicao;  // what "Gravar" does, and into which trip

    QuadroEmpenho *m_fraempenho = nullptr;
    QLineEdit *m_mskitem = nullptr;
    QTabWidget *m_sstab = nullptr;
    ListView *m_lstViagem = nullptr;
    QMenu *m_mnuopcoes = nullptr;
    QGroupBox *m_frame1 = nullptr;
    QLineEdit *m_txtorgao1 = nullptr;
    QLineEdit *m_txtdata_saida = nullptr;
    QLineEdit *m_txtdata_chegada = nullptr;
    ComboRecarregavel *m_cmbuf = nullptr;
    QComboBox *m_cmbcidade = nullptr;
    QLineEdit *m_txtdistancia = nullptr;
    QPlainTextEdit *m_txtdestino = nullptr;
    QLineEdit *m_txtveiculo = nullptr;
    QLineEdit *m_txtplaca = nullptr;
    QLineEdit *m_txtmotorista = nullptr;
    QLineEdit *m_txtsaida = nullptr;
    QLineEdit *m_txtchegada = nullptr;
    QPlainTextEdit *m_txtmotivo = nullptr;
    QPlainTextEdit *m_txtacompanhantes = nullptr;
    QPlainTextEdit *m_txtobs = nullptr;
    QPushButton *m_command2 = nullptr;
    QGroupBox *m_frame3 = nullptr;
    QPushButton *m_command4 = nullptr;
    ListView *m_lstNotas = nullptr;
    QLabel *m_lbllanca_1 = nullptr;
};
