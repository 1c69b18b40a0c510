// The user's settings kept in "config.ini": drawing sizes, view scale, decimals,
// deformation scale, floor mesh spacing, temporary folder and bar choices.
#pragma once

#include <QString>

// Program folder, ending in "/"; "config.ini" lives in it.
extern QString PastaPrograma;

extern bool MostraEixos;              // 1  show axes and floor reference
extern int DimensaoApoio;             // 2  support glyph size, pixels
extern int DimensaoEixos;             // 3  axes glyph size, pixels
extern int DimensaoMaxPontual;        // 4  largest nodal-load arrow, pixels
extern int DimensaoMaxDistribuida;    // 5  largest distributed-load glyph, pixels
extern int NumDecimais;               // 6  decimals of the reactions
extern int FactorDeformada;           // 7  deformed-shape scale
extern double DeltaLaje;              // 8  floor mesh spacing, metres
extern double EscalaDesenho;          // 9  view scale, pixels per metre
extern QString PastaTemporaria;       // 10 temporary and output folder, ending in "/"
extern int DiametroMaximo;            // 11 beams and columns, mm
extern int DiametroMinimo;            // 12
extern int DiametroMinimoEstribo;     // 13
extern int EspacamentoMinimoEstribo;  // 14
extern int Recobrimento;              // 15
extern int DiametroMaximoLaje;        // 16 floors, mm
extern int DiametroMinimoLaje;        // 17
extern int EspacamentoMinimoLaje;     // 18
extern int RecobrimentoLaje;          // 19
extern int DiametroMaximoSapata;      // 20 foundations, mm
extern int DiametroMinimoSapata;      // 21
extern int EspacamentoMaximoSapata;   // 22
extern int RecobrimentoSapata;        // 23
extern bool MostraDicas;              // 24 show button hints
extern int EscalaDiagrama;            // 25 largest diagram ordinate, pixels

// Puts every setting at its start value (the values a run without "config.ini"
// ends up with), PastaPrograma empty and PastaTemporaria the system's temporary
// folder. Touches no file. Called by ReiniciaEstadoWorkspace().
void ReiniciaConfiguracao();
