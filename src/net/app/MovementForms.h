#pragma once

/// The forms of a movement update. The letters are what it carries, in wire order: a position, then y(aw), p(itch) and
/// r(oll). Each form is two messages, `Client_onUpdateData_<form>` and `Client_onUpdateData_<form>_optimized`.
// clang-format off
#define VELTOR_MOVEMENT_FORMS(FORM)                                                                                    \
              FORM(ypr)     FORM(yp)     FORM(yr)     FORM(pr)     FORM(y)     FORM(p)     FORM(r)                     \
    FORM(xz)  FORM(xz_ypr)  FORM(xz_yp)  FORM(xz_yr)  FORM(xz_pr)  FORM(xz_y)  FORM(xz_p)  FORM(xz_r)                  \
    FORM(xyz) FORM(xyz_ypr) FORM(xyz_yp) FORM(xyz_yr) FORM(xyz_pr) FORM(xyz_y) FORM(xyz_p) FORM(xyz_r)
// clang-format on
