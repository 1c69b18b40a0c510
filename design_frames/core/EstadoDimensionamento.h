// Working lists of the reinforced-concrete frame design: the design sample points
// of the run being designed, the reinforcement bars of the current run and of the
// whole design, and the frame design window's drawing sheets.
#pragma once

#include "design_frames/core/Folhas.h"
#include "workspace/core/Registos.h"

#include <cstdint>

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
  ArmaduraP* Next = nullptr;
  ArmaduraP* Last = nullptr;
};
using Armadura = ArmaduraP*;

// One design sample point along a member run or slab strip.
struct PontoDimensionamento {
  std::int32_t NumBarra = 0;
  bool MarcaMinP2 = false, MarcaMaxP2 = false, MarcaMaxP3 = false, MarcaMinP3 = false;
  bool MarcaMinN2 = false, MarcaMaxN2 = false, MarcaMaxN3 = false, MarcaMinN3 = false;
  double AsN3 = 0, AsP3 = 0, AsN2 = 0, AsP2 = 0, AswReq = 0;
  double Reservado[3] = {0, 0, 0};
  Ponto PontoSeccao{}, PontoFim{};
  double AngBarra = 0, Passo = 0, BBarra = 0, HBarra = 0, DbBarra = 0, DhBarra = 0;
  PontoDimensionamento* Next = nullptr;
  PontoDimensionamento* Last = nullptr;
};

extern PontoDimensionamento* ListaPontosDimensionamento;
extern PontoDimensionamento* FimListaPontosDimensionamento;
extern Armadura ListaArmadurasCorrente;
extern Armadura FimListaArmadurasCorrente;

// Frees both lists (with the bars' anchorage chains) and makes each one empty end
// record, head equal to end, with nil links.
void IniciaListasDimensionamento();

// The bars of the whole design; null until a design has run.
extern Armadura ListaArmaduras;
extern Armadura FimListaArmaduras;
// The frame design window's sheets and their extents.
extern ListaFolhas FolhasDimensionamento;

// Frees a bar list with its anchorage chains; the head becomes null.
void LibertaArmaduras(Armadura& lista);
// Back to the state before any design: no lists, no sheets.
void ReiniciaEstadoDimensionamento();
