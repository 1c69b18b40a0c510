// Points in space and the angle helpers that every layer builds on: degrees to
// radians and the plan and elevation angles of a segment.
#pragma once

struct Ponto {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// Degrees to radians with pi in extended precision.
double Radianos(double graus);
// The roll of a bar section, degrees to radians as graus * pi / 180; an angle so
// large that this overflows is first reduced by whole turns.
double RadianosRolo(double graus);

// Plan angle Ang1 in (-pi/2, 3pi/2] (3pi/2 for vertical segments and equal points)
// and elevation angle Ang2 (negative for a rising segment), radians. A NaN
// coordinate throws FalhaNumerica.
void DeterminaAng(const Ponto& Pont1, const Ponto& Pont2, double& Ang1, double& Ang2);
