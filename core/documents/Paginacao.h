#pragma once

#include <QString>

class ReportBand;

// The given names of the elements of a page foot (Rodape_Paginas).
struct NomesRodape
{
    QString linha;   // the rule across the page
    QString pag;     // "Pag:"
    QString numero;  // the page's number
    QString de;      // "de"
    QString total;   // the number of pages
};

// The foot of every page of a report `largura` twips wide: a rule across
// the page and, at its right, "Pag: x de N"; the band is 460 twips high.
void Rodape_Paginas(ReportBand &banda, int largura, const NomesRodape &nomes);
