#pragma once
// Number statistics of the current working draw for the number statistics page and the
// per-draw property table: current misses of every number, average and deviation of the
// main numbers, and the texts of its runs, neighbours and equal tails. The cursor of
// workdm never moves: earlier draws are read by record number.
#include <array>
#include <cstdint>
#include <span>
#include <string>

struct tpublic;

// One entry per number 0..49.
using tmisstable = std::array<int32_t, 50>;

// misses[n] for every main number n of zmin..zmax: draws back from the current one (0 when
// it holds n) to the latest holding n among its main numbers; 0 when no draw holds n.
// A range or a drawn number outside 0..49 raises erangeerror before anything changes.
void calcyl_z(const tpublic& s, tmisstable& misses);
// The same for the special numbers 1..fmax over the special positions.
void calcyl_f(const tpublic& s, tmisstable& misses);

// Average and population standard deviation of the numbers, stored in single precision.
// No numbers: edivbyzero.
void calcaversd(float& aver, float& sd, std::span<const int32_t> numbers);

// Runs of consecutive numbers (each step +1 in stored order), "03,04,05 | 09,10".
std::string getlhtext(const tpublic& s);
// Main numbers next (±1) to a main number of the previous draw, ascending, each followed
// by ",": "02,08,". The first draw is compared with itself.
std::string getnmtext(const tpublic& s);
// Groups of main numbers with equal tails in stored order, "03,13 | 05,25".
std::string gettwtext(const tpublic& s);

// The same texts of given main numbers, read from no table (prev: the previous draw's main
// numbers, as many as cur; only numbers of zmin..zmax are named).
std::string getlhtext(std::span<const int32_t> nums);
std::string getnmtext(std::span<const int32_t> cur, std::span<const int32_t> prev, int32_t zmin, int32_t zmax);
std::string gettwtext(std::span<const int32_t> nums);
