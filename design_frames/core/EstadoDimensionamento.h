// Working lists of the reinforced-concrete frame design: the design sample points
// of the run being designed, the reinforcement bars of the current run and of the
// whole design, the storage they live in, the frame design window's drawing sheets
// and the window state that the design core reads and writes.
#pragma once

#include "design_frames/core/Folhas.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

enum TipoA1 : std::uint8_t { T_NR = 0, T_VG = 1, T_P3 = 2, T_N3 = 3, T_P2 = 4, T_N2 = 5, T_T = 6 };
enum TipoA2 : std::uint8_t { T_Construtiva = 0, T_Calculo = 1 };

// One point of an anchorage polyline; a chain ends in an empty end node.
struct AmarracaoP {
  Ponto P{};
  AmarracaoP* Next = nullptr;
  AmarracaoP* Last = nullptr;
};
using Amarracao = AmarracaoP*;

// One reinforcing bar.
struct ArmaduraP {
  std::int32_t n = 0;
  Strng LajeTipo;
  Ponto P1{}, P2{};
  TipoA1 Tipo1 = T_NR;
  TipoA2 Tipo2 = T_Construtiva;
  double SarmT = 0, As_Calc_Efc1 = 0, As_Calc_Efc2 = 0;
  std::int32_t Dn = 0;
  Amarracao AmarrarP1 = nullptr, AmarrarP2 = nullptr;
  // A slab bar joined from the bars of several strips (two floors' bars running on
  // over their common support): each strip's number and the straight length of the
  // bar booked to it, in order from P1 to P2. Empty when the whole bar is strip n's
  // (one entry: the whole bar is that strip's).
  std::vector<std::pair<std::int32_t, double>> PorFaixa;
  ArmaduraP* Next = nullptr;
  ArmaduraP* Last = nullptr;
};
using Armadura = ArmaduraP*;

// How another member meets one end of the member being reinforced.
struct ConcorreNo {
  bool Existe = false;
  double H = 0, L = 0, B = 0, Dh = 0, Db = 0;
  Ponto P{};
  std::int32_t Ordem = 0;
  MTX3D Eixos{};
  Strng Tipo = "Nada";  // "Terminal", "Continuo 1", "Continuo 2", "Perpendicular" or "Nada"
  // The two ends of the concurrent bar as filled, for the bend direction of the
  // anchorages that turn into it.
  Ponto PA{}, PB{};
  // The concrete met at the node, for the room a bar end has beyond it along
  // Saida, the run's outward direction there: each member met (the run's own
  // pieces left out) as a prism from the node along its axis. Medido: measured
  // (an empty list is then a free end).
  struct Prisma {
    Ponto No{}, e1{}, e2{}, e3{};
    double L = 0, b = 0, h = 0, Db = 0, Dh = 0;
  };
  bool Medido = false;
  Ponto Saida{};
  std::vector<Prisma> Prismas;
};

// One design sample point along a member run or slab strip.
struct PontoDimensionamento {
  std::int32_t NumBarra = 0;
  bool MarcaMinP2 = false, MarcaMaxP2 = false, MarcaMaxP3 = false, MarcaMinP3 = false;
  bool MarcaMinN2 = false, MarcaMaxN2 = false, MarcaMaxN3 = false, MarcaMinN3 = false;
  double AsN3 = 0, AsP3 = 0, AsN2 = 0, AsP2 = 0, AswReq = 0;
  double Reservado[3] = {0, 0, 0};  // slab strips; [1] and [2] are the strip moments
  Ponto PontoSeccao{}, PontoFim{};
  double AngBarra = 0, Passo = 0, BBarra = 0, HBarra = 0, DbBarra = 0, DhBarra = 0;
  PontoDimensionamento* Next = nullptr;
  PontoDimensionamento* Last = nullptr;

  double& MomentoFaixa2() { return Reservado[1]; }
  double& MomentoFaixa3() { return Reservado[2]; }
  double MomentoFaixa2() const { return Reservado[1]; }
  double MomentoFaixa3() const { return Reservado[2]; }
};

extern PontoDimensionamento* ListaPontosDimensionamento;
extern PontoDimensionamento* FimListaPontosDimensionamento;
extern Armadura ListaArmadurasCorrente;
extern Armadura FimListaArmadurasCorrente;

// Storage of every bar, chain node and sample of one design press. Bars and chain
// nodes keep their addresses until the next press, so bars unlinked from one list or
// spliced into another stay valid; nothing is freed one by one. Samples live only
// until the next run or strip starts its list (NovaListaPontosDimensionamento).
struct ArenaDimensionamento {
  std::deque<ArmaduraP> Armaduras;
  std::deque<AmarracaoP> Amarracoes;
  std::deque<PontoDimensionamento> Pontos;
};
extern ArenaDimensionamento Arena;

// Fresh zeroed records owned by the arena.
Armadura NovaArmadura();
Amarracao NovaAmarracao();
PontoDimensionamento* NovoPontoDimensionamento();

// A new design press: frees the arena of the previous one, drops the design list
// and makes each working list one empty end record, head equal to end, nil links.
void IniciaListasDimensionamento();
// A new run or strip: the samples of the previous one are dropped (their storage is
// kept for the next ones) and one empty sample becomes head and end of the list.
void NovaListaPontosDimensionamento();
// A new member run, strip or footing: one empty bar record becomes head and end of
// the working bar list; the previous list is left as it is.
void NovaListaArmadurasCorrente();

// What the core reads from and writes to the frame design window: the two view
// angle boxes (degrees), the view blocks of its drawings and its message list.
struct DadosJanelaDim {
  QString Edit1;
  QString Edit2;
  Ponto VistaDim{};
  Ponto OrigemDim{};
  Ponto VectorVista3Dim{};  // other projection blocks of the window's drawings
  Ponto VectorVista4Dim{};
  QStringList ListBox1;
};
extern DadosJanelaDim EstadoJanelaDim;
// Called after a message line is added, so the window shows it at once; set by the
// window, kept by the reset.
extern std::function<void(const QString&)> MostraMensagemDimensionamento;

// Adds one line to the design window's message list.
void MensagemDimensionamento(const QString& linha);

// The bars of the whole design (from the arena); null until a design has run.
extern Armadura ListaArmaduras;
extern Armadura FimListaArmaduras;
// The frame design window's sheets and their extents.
extern ListaFolhas FolhasDimensionamento;

// One column result: the bar's kind, flags and ends; Texto[1] the bar number and
// Texto[5] the group name; Int[2] b, Int[3] h, Int[4] n, Int[5] D, then count and
// diameter of the face bars: [6]/[7] T_P3, [8]/[9] T_N3, [10]/[11] T_P2, [12]/[13] T_N2.
struct ApontarS {
  Def_Car Tipos = Elmnt;
  bool Gravar = false, Visivel = false, Calcular = false;
  Ponto Pontos1{}, Pontos2{};
  QString Texto[7];
  double Ang = 0;
  double Int[17] = {};
  ApontarS* Next = nullptr;
  ApontarS* Last = nullptr;
};
using ApontaS = ApontarS*;

// The column results of the press, ending in an empty record (FimListaResultadosPilares).
extern ApontaS ListaResultadosPilares;
extern ApontaS FimListaResultadosPilares;
// A fresh empty result record, kept until the next press.
ApontaS NovoResultadoPilar();
// Cross-sections of the column groups, a sheet outside the sheet list until the
// column drawings link it in; null before a press.
extern FolhaDesenho* FolhaPilares;
// Its extents, kept apart while it is outside the list.
extern LimitesFolha LimitesPilares;
// Group numbers already drawn on FolhaPilares, [0] unused.
extern std::vector<int> GruposDesenhados;

// Counts the presses (and resets), so that indexes built for one press are
// rebuilt for the next.
extern std::uint64_t GeracaoDimensionamento;

// A new press of the frame design: the working lists and arena as
// IniciaListasDimensionamento, an empty column result list, an empty design bar
// list (one end record, head equal to end), no group sheet, no groups drawn.
void IniciaDimensionamentoPortico();
// A fresh empty group sheet (unnumbered, unlinked, one empty head line) in
// FolhaPilares with empty extents, and GruposDesenhados sized n + 1, all zero.
void IniciaFolhaPilares(int n);
// When the group sheet holds a line, it takes the place of the current sheet of
// FolhasDimensionamento (the empty one appended last: same number, its extents
// record takes the group sheet's extents) and a new sheet numbered ++Contador is
// appended. Returns whether it was linked; an empty group sheet stays outside.
bool LigaFolhaPilares(int& Contador);

// Frees a bar list built record by record with new, with its anchorage chains; the
// head becomes null. Not for lists from the arena.
void LibertaArmaduras(Armadura& lista);
// Back to the state before any design: empty working lists, no design list, no
// sheets, an empty window state.
void ReiniciaEstadoDimensionamento();
