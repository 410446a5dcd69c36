#pragma once

#include "core/records/PreencheLista.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

class ListView;
class StatusBar;

// The joined, read-only view of the requisitions and their advances that
// the main window's process list shows. Its one instance gTodos() fills
// that list for one of the five filters of the main window or one of the
// five searches of the search window, and writes the number of rows into
// the window's status bar.
class cTodos : public QObject
{
    Q_OBJECT
public:
    // The options of Lista_Movimento. 0 to 4 are the main list's filters
    // (gFiltroLista); 5 to 9 the searches of the search window.
    enum Opcao {
        Todos = 0,               // every requisition, any year
        NaoEncerradosDoAno = 1,  // this year's, advance not closed (none yet, or open)
        Abertos = 2,             // with an advance that is not closed, any year
        EncerradosDoAno = 3,     // this year's, advance closed
        SoRequisicaoDoAno = 4,   // this year's, advance without an opening date (none yet)
        NomeTodos = 5,           // servant's name, every requisition
        PorProcesso = 6,         // the one process number Seq
        NomeNaoEncerradosDoAno = 7,
        NomeAbertos = 8,
        NomeEncerrados = 9,  // servant's name, advance closed, any year
    };

    // Columns of the process list.
    enum Coluna {
        ColProcesso,
        ColEmpenho,
        ColData,
        ColSecretaria,
        ColResponsavel,
        ColValor,
        ColTipo,
        ColAbertura,
        ColRetirada,
        ColFecharEm,
        ColFechamento,
        ColDias,
        NumColunas
    };

    // What the process list shows: a filter of the main list (0 to 4), or
    // a search of the search window (5 to 9) with what it looks for.
    struct Busca
    {
        int opcao = NaoEncerradosDoAno;
        qint64 seq = 0;     // the process number to find (PorProcesso)
        QString nome = {};  // part of a responsible servant's name (the name searches)
    };

    // The column headers of the process list, in order.
    static QStringList titulos();

    // Rebuilds `lista` from the database for `busca` and writes
    // "Total: n Registros Localizados...." into panel 1 of `barra`.
    // Returns the number of rows listed, or -1 when the option is unknown
    // or the database failed: the error box is shown ("Função
    // Lista_Movimento"), the rows read so far stay (none of the list of
    // every process, which reads table by table) and the status bar keeps
    // its text. Either way listaPreenchida is emitted afterwards.
    // The list shows its old rows until the new ones replace them; a list
    // the user sorted comes back sorted the same way.
    int Lista_Movimento(ListView *lista, const Busca &busca, StatusBar *barra);

    // The statement of a filter or search with its bound values (the
    // current year and what it looks for); false for an unknown option. The list of
    // every process (option 0) has the rows of its statement, read table
    // by table and joined in memory.
    static bool Instrucao(const Busca &busca, QString *sql, QVariantList *valores);

    // The columns of the deadline alert's list.
    static FormaLista formaAviso();

    // The last deadline that is due at `agora`: a deadline counts from the
    // start of its day and is due while it is earlier than six days from
    // now, so the sixth day ahead is due once its first moment has passed.
    static QDate Ultimo_Prazo(const QDateTime &agora);
    // Fills the deadline alert's list: the open advances whose deadline is
    // `ultimoPrazo` (Ultimo_Prazo of now) or earlier, by deadline, each with
    // its requisition's authoriser and type (an advance whose authoriser or
    // type has gone is still due). False with the error pending in Err;
    // the rows read before it stay.
    bool Lista_Aviso(ListView *lista, const QDate &ultimoPrazo);
    // Its statement, bound to the last deadline that is due.
    static QString InstrucaoAviso();

    // The options of Lista_Procura, the advance picker's list.
    enum Procura {
        ProcuraRetirados = 1,   // withdrawn and not closed
        ProcuraNome = 2,        // not closed, the servant's name containing Nome
        ProcuraTipo = 3,        // not closed, the type containing Tipo
        ProcuraEncerrados = 4,  // closed
    };

    // The columns of the advance picker's list: EMPENHO (the row's key),
    // NOME, TIPO, VALOR, RETIRADA, FECHAR EM, ABERTURA, FUNÇÃO, PROCESSO.
    static FormaLista formaProcura();

    // Fills the advance picker's list with the advances of an option (any
    // other number lists every advance), by servant's name and empenho;
    // `texto` is the part of the name or of the type that ProcuraNome and
    // ProcuraTipo look for.
    // Name and type are found without regard to case or accents. A failure
    // shows the error box ("Função Lista_Movimento"); the rows read stay.
    // The list shows its old rows until the new ones replace them.
    void Lista_Procura(ListView *lista, int opcao, const QString &texto = QString());
    // Its statement with its bound values (what it looks for), unordered:
    // the rows are put in order as they are read (LinhasProcura).
    static QString InstrucaoProcura(int opcao, const QString &texto, QVariantList *valores);

signals:
    // A list has been refilled (or partly filled before an error).
    void listaPreenchida(ListView *lista);
};

cTodos &gTodos();
