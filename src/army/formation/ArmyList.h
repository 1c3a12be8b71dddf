#pragma once

/// The shape of a formation, and of the army list in which it travels: the generals of its twelve slots, then two
/// words that hold the positions of its ten roles.
namespace HX::army {

/// A troop's row has a front, a middle and a back column.
inline constexpr int columnCount = 3;
inline constexpr int slotCount = 12;
inline constexpr int listSize = slotCount + 2;

/// The roles, in the order of their positions: the staff (commander and strategist), then the officers (a leader and an
/// adjutant for each row).
inline constexpr int firstOfficer = 2;
inline constexpr int roleCount = 10;

/// The role of the leader (rank 1) or the adjutant (rank 2) of a row, counted from 0.
constexpr int officerRole(int row, int rank) {
    return firstOfficer + 2 * row + rank - 1;
}
constexpr int rowOfRole(int role) {
    return (role - firstOfficer) / 2;
}

/// The row, from 0, and the column, from 1, of a slot, from 1.
constexpr int rowOf(int slot) {
    return (slot - 1) / columnCount;
}
constexpr int columnOf(int slot) {
    return (slot - 1) % columnCount + 1;
}

/// The slot that a role's position names, or 0. The staff's positions are slots, and the officers' are columns.
constexpr int slotOf(int role, int position) {
    if (role < firstOfficer)
        return position >= 1 && position <= slotCount ? position : 0;
    return position >= 1 && position <= columnCount ? rowOfRole(role) * columnCount + position : 0;
}

} // namespace HX::army
