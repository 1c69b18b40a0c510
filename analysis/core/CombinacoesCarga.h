// Load combinations of the calculation list (Comb records): the factor texts,
// the load names a combination can name, saving one by hand or from code, and
// the standard set made by the "Standard Cb" generator.
#pragma once

#include "workspace/core/Registos.h"

#include <QString>
#include <QStringList>
#include <vector>

// One combination as the dialog holds it: the name, the factor texts of the
// "Dead", "Live", "Wind" and "Seismic" loads and the names of the live, wind and
// seismic loads that take part.
struct Combinacao {
  QString Nome;
  QString Factores[4];  // Dead, Live, Wind, Seismic
  QString Cargas[3];    // Live, Wind, Seismic load names
};

// Largest factor magnitude a combination takes: beyond it no load case is meant,
// only a slip of the keyboard that would overflow the solution.
inline constexpr double FactorMaximo = 1e3;
// The refusal of a factor that does not convert.
extern const QString TextoFactorInvalido;

// A factor text as a number with a decimal point; an empty text is 0. False for
// any other text that is not a finite number (such as "1,5") or whose magnitude
// exceeds FactorMaximo.
bool ConverteFactor(const QString& texto, double& valor);

// Names of the Comb records of the list, each once, in list order.
QStringList NomesCombinacoes(Aponta Lista);
// Names of the distributed and nodal loads of type "Live", "Wind" and "Seismic",
// each once, in order of first appearance.
void NomesCargasPorTipo(Aponta Lista, QStringList& Vivas, QStringList& Vento, QStringList& Sismo);
// True when the list holds an earthquake nodal load ("Sism~1").
bool TemCargasSismo(Aponta Lista);

// The first Comb record of ListaCalculo with this name.
bool ProcuraCombinacao(Aponta& PontAp, const QString& Nome);
// The n-th (from 1) Comb record of ListaCalculo with this name, or nullptr.
Aponta ProcuraCombinacaoN(const QString& Nome, int n);

// The standard combinations for the live, wind and seismic load names, in the
// order they are saved, each under a name of its own: the "Base", "Wind" and "Earth"
// rows with the dead loads at 1.35 (with live loads present, a wind or earthquake
// row without live load is "Wind" j "N2"), then every "Wind" and "Earth" row again
// with the dead loads at 1.00, named "WindU" and "EarthU" in their place; with live
// loads present, last, each wind and earthquake load of the first sign with the dead
// loads at 1.00 and no live load ("WindU" j "N1", "EarthU" j "N1"). With more than ten
// live loads and more than ten wind (seismic) loads, "_" parts the two numbers.
std::vector<Combinacao> CombinacoesPadrao(const QStringList& Vivas, const QStringList& Vento,
                                          const QStringList& Sismo);

// The dialog's "Save": asks "The combinatian already exists, change it?" when the
// name is in `Listados`; converts the four factors before changing anything
// (TextoFactorInvalido and nothing changed when one does not convert, whether
// the name is new or listed); updates the first record of that name or appends a new one in a new
// undo group. RigidezCalculada and EstruturaPreparada are kept.
void GravaCombinacaoDialogo(const QStringList& Listados, const Combinacao& c);

// What a save did: nothing (the change was declined), a record changed, a new record.
enum class CombinacaoGravada { Nenhuma, Alterada, Nova };
// Creates or updates a combination from code: like the dialog's "Save" but a
// factor that does not convert counts as 0 and no flag is kept. A listed name
// updates the `ocorrencia`-th record of that name (appended when there is none).
CombinacaoGravada GravaCombinacao(const QStringList& Listados, const Combinacao& c, int ocorrencia = 1);
// The same with the names listed now in ListaCalculo.
void GravaCombinacao(const QString& Nome, const QString& D, const QString& L, const QString& W, const QString& E,
                     const QString& NaoUsado, const QString& Viva, const QString& Vento, const QString& Sismo);

// "Standard Cb": saves CombinacoesPadrao with GravaCombinacao; names are looked up
// in `Listados` as they stood before. RigidezCalculada is kept. Answers how many
// combinations it added (each a name the list gains) and how many of the names it
// listed before it changed.
struct CombinacoesGravadas {
  int novas = 0, alteradas = 0;
};
CombinacoesGravadas GeraCombinacoesPadrao(const QStringList& Listados, const QStringList& Vivas,
                                          const QStringList& Vento, const QStringList& Sismo);

// Removes every Comb record of that name from ListaCalculo (no undo; flags kept).
void ApagaCombinacao(const QString& Nome);
