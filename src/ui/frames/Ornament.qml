import Corvenna.Ui

// Lacquer with a bronze edge and corner ornaments: the ground of panels and popups.
Rounded {
    id: ground
    color: Theme.lacquer
    border.color: Theme.bronze
    rounding: 2

    Icon { x: 2; y: 2; size: 24; sprite: "decor/corner" }
    Icon { x: ground.width - 26; y: 2; size: 24; sprite: "decor/corner"; rotation: 90 }
    Icon { x: ground.width - 26; y: ground.height - 26; size: 24; sprite: "decor/corner"; rotation: 180 }
    Icon { x: 2; y: ground.height - 26; size: 24; sprite: "decor/corner"; rotation: 270 }
}
