#pragma once

#include <QIcon>
#include <QPixmap>

class VexoImageList;

// The pictures of the main window: the command bar's button pictures
// (24 x 24, numbered 1 to 30 as the buttons name them) and the three state
// icons of the process list.
namespace Imagens {

constexpr int Botoes = 30;

// State icons of a process row.
enum Estado {
    AdiantamentoAberto = 1,     // the advance has been withdrawn and is not closed
    AdiantamentoEncerrado = 2,  // the advance is closed
    SoRequisicao = 3,           // no advance yet, or not yet withdrawn
};

// Button picture 1 to 30; a null pixmap for any other number.
QPixmap botao(int numero);
// Fills an image list with the 30 button pictures in their order.
void carregaBotoes(VexoImageList *lista);
// State icon 1 to 3; a null icon for any other number.
QIcon estado(int numero);
// The picture beside the deadline alert's text.
QPixmap alerta();

}  // namespace Imagens
