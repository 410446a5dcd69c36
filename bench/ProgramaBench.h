#pragma once

#include "core/platform/base/Clock.h"
#include "core/platform/database/Err.h"
#include "core/routines/AbreBD.h"
#include "core/startup/Inicio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

// The frame of a benchmark program over a fresh program folder:
//
//     int main(int argc, char **argv)
//     {
//         return ProgramaBench::roda(argc, argv, QDateTime(...), [](const QString &pasta) { return criaDados(); });
//     }
namespace ProgramaBench {

// Runs the benchmarks of the program on the offscreen platform (unless
// QT_QPA_PLATFORM names another), over a new program folder in a temporary
// folder with its database open and the clock fixed at `agora`. `prepara`,
// given the folder, lays out the rows first; false there (or a folder that
// cannot be laid out) ends the program with 1 after saying why.
inline int roda(int argc, char **argv, const QDateTime &agora, const std::function<bool(const QString &)> &prepara)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    Inicio::prepare();
    benchmark::Initialize(&argc, argv);

    QTemporaryDir pasta;
    qputenv("VERBALIA_HOME", pasta.path().toUtf8());
    Clock::set(agora);
    QString erro;
    if (!Inicio::preparaPasta(&erro) || Abre_Banco() != 0 || !prepara(pasta.path())) {
        std::fprintf(stderr, "program folder: %s %s\n", qPrintable(erro), qPrintable(Err::description()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Fecha_Banco();
    return 0;
}

}  // namespace ProgramaBench
