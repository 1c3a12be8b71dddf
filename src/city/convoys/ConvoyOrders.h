#pragma once

/// What the buttons of a convoy set off: the questions to the player, and then the request.
namespace HX::convoy {

/// `offer` is the place in the transport panel: 0 ordinary, 1 advanced, 2 supreme.
void dispatch(int offer);
void refresh(int offer);

/// `owner` is the role id of the convoy's player.
void plunder(int owner);
void scout(int owner);

} // namespace HX::convoy
