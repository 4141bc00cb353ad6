// placeholder so the game layer has a source until Main lands
