#pragma once

// How the dialogs that show one control per entry field (the entry order,
// the carried fields) set them out: rows from the top, each of up to three
// fields by their index in the field list; -1 ends a row early.
inline constexpr int kFilasCampos[][3] = {
    {0, 1, -1},   {2, -1, -1},  {3, 4, -1},   {5, 6, -1},   {7, 8, -1},   {9, 10, -1},  {11, -1, -1},
    {12, -1, -1}, {13, 14, 21}, {15, -1, -1}, {22, 23, -1}, {16, 17, 18}, {19, 20, -1},
};
inline constexpr int kNroFilasCampos = static_cast<int>(sizeof kFilasCampos / sizeof kFilasCampos[0]);
