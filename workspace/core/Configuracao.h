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

// The view scales and view-plane coordinates the view arithmetic (pixel = metres x
// scale + offset) keeps finite and able to pick: a scale from 1e-6 to 1e6 pixels
// per metre, a coordinate of at most 1e12 metres either way.
constexpr double EscalaMinima = 1e-6;
constexpr double EscalaMaxima = 1e6;
constexpr double CoordenadaVistaMaxima = 1e12;
inline bool EscalaValida(double escala) { return escala >= EscalaMinima && escala <= EscalaMaxima; }
inline bool CoordenadaVistaValida(double v) { return v >= -CoordenadaVistaMaxima && v <= CoordenadaVistaMaxima; }

// Puts every setting at its start value (the values a run without "config.ini"
// ends up with), PastaPrograma empty and PastaTemporaria the system's temporary
// folder. Touches no file. Called by ReiniciaEstadoWorkspace().
void ReiniciaConfiguracao();

// ---- Reading, checking and writing "config.ini" ----

// Kinds of ValidaOpcao: 1 diameter set {6, 8, 10, 12, 16, 20, 25, 32}; 2 spacing
// set {50, 75, 100, 125, 150, 200, 250}; 3 covers 15..50; 4, 5 and 8 1..500;
// 6 1..10. A value outside its kind's range becomes Defeito.
void ValidaOpcao(int Tipo, int& Valor, int Defeito);

// Puts the validation default in place of every setting outside its range.
void TestarVariaveis();

// Checks a temporary folder. An empty, relative or missing folder asks the folder
// question: OK makes PastaPrograma + "Tempfiles" and gives it with a final "/",
// Cancel gives PastaPrograma + "/". An existing absolute folder passes unchanged.
void TestarPath(QString& Path);

// The text of the folder question for Path.
QString TextoPerguntaPasta(const QString& Path);

// Whole number of a configuration line: optional sign and digits, 32 bits, nothing
// else. False for anything else (empty included).
bool LerInteiroConfig(const QString& linha, int& valor);
// Leading decimal number of a text (spaces, sign, digits, one point, exponent);
// 0 when there is none or it is out of range.
double LerRealInicial(const QString& texto);
// Number typed in an options edit: the digits up to the first other character
// (saturating), 0 when there are none.
int LerInteiroEdicao(const QString& texto);
// Real typed in an options edit: after leading spaces, digits with at most one
// point up to the first other character, 0 when there are none.
double LerRealEdicao(const QString& texto);

// The 25 lines of the file for the current settings, each ended by CR LF.
QByteArray TextoConfig();
// Splits file bytes into lines (CR LF, LF or CR ends; UTF-8 with a byte-order mark
// skipped, Latin-1 when the bytes are not UTF-8).
QStringList LinhasConfig(const QByteArray& bytes);

// Reads the settings from the named file, validates them and checks the folder;
// start defaults when the file cannot be opened or holds a 0 bar setting or a view
// scale outside EscalaValida (0, negative, not a number, huge). PastaPrograma must
// be set.
void LeFicheiroConfig(const QString& nome);
// Writes the settings to the named file, replacing it only when the whole new file
// is written; one error box naming the file when it cannot be written.
bool GravaFicheiroConfig(const QString& nome);

// PastaPrograma := LePastaPrograma(); then reads PastaPrograma + "config.ini".
void LeConfig();
// Writes PastaPrograma + "config.ini".
bool GravaConfig();
