#pragma once

#include "core/records/Edicao.h"
#include "registers/Cadastro.h"

#include <QHash>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <optional>

class ListaCadastro;
class ListView;
class QComboBox;
class QLineEdit;
class QTabWidget;

// One field of a register's record page, bound to a column of its record class.
struct CampoJanela
{
    enum class Tipo {
        Chave,       // the key box: read-only, never focused, never greyed; "Aut.Num." for a new record
        Texto,       // one line of text
        Numero,      // digits only
        Mascara,     // masked box (a Qt input mask)
        Lista,       // drop-down list, no typing; its items carry their keys
        ListaTexto,  // shows a text picked from its items (or loaded); typing discarded
        Multilinha,  // several lines with a vertical scroll bar
        Marca,       // check box
    };

    QString nome;    // objectName, the control's given name
    QString rotulo;  // label caption (the check box's own caption)
    Tipo tipo = Tipo::Texto;
    QString campo;  // column of the record it edits (none for the key box)
    bool obrigatorio = false;
    bool estrela = false;  // red "*" beside the caption
    int maximo = 0;        // characters that may be typed (0: no limit)
    QString mascara;
    bool apara = true;  // leading and trailing blanks dropped before saving
    QStringList itens;  // fixed items of a ListaTexto
    // The record class's loader of the items (cOrgao::Carrega_Combo): a
    // Lista is filled at every Incluir, Alterar and Clonar, a ListaTexto
    // when the window opens.
    void (*fonte)(QComboBox *) = nullptr;
    QString aviso;  // Numero empty, Mascara incomplete: the warning
    // A complete masked text that is not valid (a CPF whose check digits do
    // not match): the check and its warning. Checked when a record is
    // entered and when the field was changed; a stored value is left as it is.
    bool (*valida)(const QString &) = nullptr;
    QString avisoInvalido;
    int linha = 0, coluna = 0, largura = 1;  // place on the page's grid

    static CampoJanela de(Tipo tipo, const QString &nome, const QString &rotulo, const QString &campo = {});
    CampoJanela &requerido()
    {
        obrigatorio = estrela = true;
        return *this;
    }
    CampoJanela &comEstrela()
    {
        estrela = true;
        return *this;
    }
    CampoJanela &limite(int n)
    {
        maximo = n;
        return *this;
    }
    CampoJanela &comMascara(const QString &m)
    {
        mascara = m;
        return *this;
    }
    CampoJanela &semAparar()
    {
        apara = false;
        return *this;
    }
    CampoJanela &comItens(const QStringList &i)
    {
        itens = i;
        return *this;
    }
    CampoJanela &carregadoPor(void (*loader)(QComboBox *))
    {
        fonte = loader;
        return *this;
    }
    CampoJanela &avisando(const QString &texto)
    {
        aviso = texto;
        return *this;
    }
    CampoJanela &validadoPor(bool (*confere)(const QString &), const QString &texto)
    {
        valida = confere;
        avisoInvalido = texto;
        return *this;
    }
    CampoJanela &em(int l, int c, int span = 1)
    {
        linha = l;
        coluna = c;
        largura = span;
        return *this;
    }
};

// What sets one register window apart from the others.
struct ConfigJanela
{
    ConfigJanela(QString nome, QString titulo, QString rotuloPesquisa)
        : nome(std::move(nome))
        , titulo(std::move(titulo))
        , rotuloPesquisa(std::move(rotuloPesquisa))
    {
    }

    QString nome;            // objectName: "frmOrgao"
    QString titulo;          // caption
    QString rotuloPesquisa;  // "Pesquisar por Nome:"
    QString avisoObrigatorio = QStringLiteral("Todos os campos obrigatórios devem ser preenchidos!!");
    QString nomeFrame = QStringLiteral("Frame1");
    QString textoExcluir = QStringLiteral("Excluir item");
    QString textoCancelar = QStringLiteral("Cancel");
    QString nomeIncluir = QStringLiteral("Command1_3");
    QString nomeAlterar = QStringLiteral("Command1_1");
    QString nomeCancelar = QStringLiteral("Command1_0");
    QString nomeClonar;  // empty: the window has no Clonar
    QString nomeGravar = QStringLiteral("Command2");
    QString nomeSair = QStringLiteral("Command3");
    QList<CampoJanela> campos;  // in tab order
    QString focoIncluir;        // field that takes the focus after Incluir (and Clonar)
    QString focoAlterar;        // ... after Alterar
    QList<int> estiramento;     // stretch of each grid column of the record page
    QSize tamanho = QSize(640, 440);
};

// The two-page editor window of a reference register: page "Consulta"
// lists the register with a search, page "Cadastro" edits one record.
// Topmost, modeless, one per register; closing it releases it.
//
// The window remembers the key of the row the user picked in the list
// (forgotten whenever the list is refilled) and its state of editing: a
// new record after Incluir or Clonar, the picked one after Alterar, on the
// record page; browsing on the list page. The record page is always
// loaded from the table by the picked key, never from the texts of the list.
class JanelaCadastro : public QWidget
{
    Q_OBJECT
public:
    JanelaCadastro(Cadastro &registro, ConfigJanela config, QWidget *parent = nullptr);
    ~JanelaCadastro() override;

    // Saves the record page ("Gravar"); true when the record was stored,
    // then the list page shows again.
    bool Salvar();

    // Nothing while browsing; Inclui or Altera on the record page.
    std::optional<Gravacao> modoGravacao() const { return m_edicao.Modo(); }
    std::optional<qint64> chaveEscolhida() const;
    ListView *lista() const;
    QWidget *campo(const QString &nome) const { return m_campos.value(nome); }

public slots:
    void incluir();
    void alterar();
    void clonar();
    void cancelar();
    void gravar();
    void procurar();

protected:
    // After Limpa_Controles of Incluir: the register's own defaults.
    virtual void preparaNovo() { }
    // Copies the search box into the record; false stops the search.
    // `modo` may be changed (Todos lists everything).
    virtual bool copiaPesquisa(const QString &texto, ModoLista &modo);
    // Checks beyond the required fields; false after telling the user.
    virtual bool confereCampos();

    // Refills the list (every row or the search's) and forgets the chosen row.
    void recarrega(ModoLista modo);
    void aviso(const QString &texto, int flags);
    Cadastro &registro() { return m_registro; }
    const ConfigJanela &config() const { return m_config; }

private:
    QWidget *montaConsulta();
    QWidget *montaCadastro();
    QWidget *criaCampo(const CampoJanela &c);
    // Fills the combo boxes of that kind from their tables.
    void carregaFontes(CampoJanela::Tipo tipo);
    bool carregaRegistro(qint64 chave);
    bool carregaEscolhido(qint64 chave);
    // Enters that state: its page open and the other locked; on the record
    // page the key box ("Aut.Num." for a new record) and the focus.
    void Habilita_botoes(const Edicao &edicao);
    void preencheCampos();
    void copiaCampos();
    void focaCampo(const QString &nome);

    Cadastro &m_registro;
    ConfigJanela m_config;
    QTabWidget *m_tab = nullptr;
    ListaCadastro *m_lista = nullptr;
    QLineEdit *m_pesquisa = nullptr;
    QLineEdit *m_chaveBox = nullptr;
    QHash<QString, QWidget *> m_campos;
    Edicao m_edicao;
};
