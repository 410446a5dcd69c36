#include "requisitions/FolhaPedido.h"

#include "core/platform/database/Database.h"
#include "core/routines/Timbre.h"

namespace FolhaPedido {

std::optional<ReportData> consulta(const QString &tabela, qint64 item)
{
    return ReportData::fromSql(
        QStringLiteral("SELECT * FROM %1 WHERE ITEM = ?").arg(tabela),
        {Sql::numero(item)});
}

std::unique_ptr<Report> cria(const QString &titulo, ReportData dados)
{
    auto r = std::make_unique<Report>(titulo);
    r->data = std::move(dados);
    const int w = r->printableWidth();

    ReportBand &rh = r->reportHeader;
    rh.addPicture(QStringLiteral("Image1"), QRect(0, 0, 900, 1060), Timbre::brasao());
    rh.addLabel(QStringLiteral("Label1"), QRect(1000, 230, w - 2000, 420), Timbre::prefeitura())
        .bold()
        .size(14)
        .alignment(Qt::AlignCenter);
    rh.addLabel(QStringLiteral("Label2"), QRect(1000, 650, w - 2000, 320), Timbre::estado())
        .size(10)
        .alignment(Qt::AlignCenter);

    // The box: the title over a rule, then the three captions and values.
    // The justification takes two lines and grows with a longer text; the
    // box grows with it, and goes on to the next page with a text longer
    // than this one holds.
    const int topo = 1250;
    const int linha = 330;
    const int rotulo = 1700;
    rh.addLabel(QStringLiteral("Label3"), QRect(0, topo + 60, w, 400), titulo)
        .bold()
        .size(12)
        .alignment(Qt::AlignCenter);
    rh.addLine(QStringLiteral("Line1"), 0, topo + 520, w, topo + 520);
    struct Campo
    {
        const char *legenda;
        const char *coluna;
        int linhas;
    };
    const Campo campos[] = {{"Requisitante:", "REQUISITANTE", 1},
                            {"Utilizado em:", "LOCAL", 1},
                            {"Justificativa:", "JUSTIFICATIVA", 2}};
    int y = topo + 600;
    int n = 0;
    for (const Campo &c : campos) {
        ++n;
        rh.addLabel(QStringLiteral("Label%1").arg(3 + n), QRect(120, y, rotulo, linha), QString::fromUtf8(c.legenda))
            .bold()
            .size(10)
            .alignment(Qt::AlignLeft | Qt::AlignTop);
        ReportElement &f = rh.addField(QStringLiteral("Field%1").arg(n), QRect(120 + rotulo, y, w - rotulo - 240, linha * c.linhas),
                                       QString::fromLatin1(c.coluna));
        f.size(10).grow();
        y += linha * c.linhas;
    }
    rh.addBox(QStringLiteral("Shape1"), QRect(0, topo, w, y + 100 - topo)).pen(15);
    rh.height = y + 100 + 200;
    rh.keepTogether = false;
    return r;
}

}  // namespace FolhaPedido
