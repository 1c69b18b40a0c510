// Geometry and number helpers used by every subsystem: distances, plan and
// elevation angles, points on segments, number texts and the typed-entry parser.
#pragma once

#include "libraries/FalhaNumerica.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <cstdint>

// Guarded distance: 0 for a NaN coordinate, 0.000001 when the result is not finite.
double DeterminaDistancia(const Ponto& Pont1, const Ponto& Pont2);
// Unguarded distance: 0 for a NaN coordinate, throws FalhaNumerica on a non-finite result.
double DeterminaDistanciaSemGuarda(const Ponto& Pont1, const Ponto& Pont2);
inline double DeterminaDistancia1(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia2(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia3(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia4(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia5(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia6(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia7(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia8(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia9(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia10(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia11(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia12(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia13(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia14(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }
inline double DeterminaDistancia15(const Ponto& a, const Ponto& b) { return DeterminaDistanciaSemGuarda(a, b); }

// Plain distance: NaN for a NaN coordinate; throws FalhaNumerica on any other
// non-finite result.
double DistanciaPontos(const Ponto& a, const Ponto& b);

// Text of a number: three decimals, point separator, halves away from zero on the
// 18-significant-digit expansion; "1000000000.000" beyond +-1e18.
QString ValorToStr(long double Valor);

// Strict number syntax: leading spaces, optional sign, digits with at most one
// point, optional exponent, nothing after. Refuses inf, nan, hex and overflow.
bool LerNumero(const QString& texto, double& valor);

// Typed entry: 1 = point "x,y,z" read, 2 = number read into Valor, 0 = refused.
std::uint8_t LerString(const QString& s, double& Valor, double& x, double& y, double& z);
// A typed point "x,y,z" (LerString's answer 1); P is left alone otherwise.
bool LerPonto(const QString& texto, Ponto& P);
// "x,y,z", each number with three decimals (as ValorToStr writes it).
QString TextoPonto(const Ponto& P);

double MenorReal(double a, double b);
double MaiorReal(double a, double b);

// P on the segment P1-P2 (detour below 0.0001 m).
bool PontoEntrePontos(const Ponto& P1, const Ponto& P2, const Ponto& P);
// Segment of B inside the segment of A and strictly shorter.
bool SegmentoDentroSegmento(const Apontar* A, const Apontar* B);
