// Pi as a float, for the painters' angles and the synthesiser's phases.
#pragma once

constexpr float kPi = 3.14159265f;
