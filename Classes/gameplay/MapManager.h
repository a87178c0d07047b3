#pragma once
// The board geometry: the cell size in points and the number of rows and columns. Made by its
// first user (from the design scale of the window the app started with) and kept for the run
// of the app (a launch scoped singleton).
struct MapManager {
    static MapManager* getSharedInstance();

    float cellWidth = 0;
    float cellHeight = 0;
    int rows = 8;
    int cols = 8;
};
