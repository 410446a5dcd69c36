#include "core/routines/Timbre.h"

#include "core/routines/ProgramFolder.h"

#include <QImageReader>

namespace Timbre {

QString arquivoBrasao()
{
    return ProgramFolder::file(QStringLiteral("brasao.png"));
}

QImage brasao()
{
    // Read by content, so a JPEG or BMP saved under the name also serves.
    QImageReader reader(arquivoBrasao());
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        image = QImage(QStringLiteral(":/programfolder/brasao.png"));
    return image;
}

QString municipio()
{
    return QStringLiteral("Vilamorena");
}

QString prefeitura()
{
    return QStringLiteral("PREFEITURA MUNICIPAL DE ") + municipio().toUpper();
}

QString estado()
{
    return QStringLiteral("ESTADO DE MINAS GERAIS");
}

}  // namespace Timbre
