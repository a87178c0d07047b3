#pragma once
// The board geometry: the cell size in points and the number of rows and columns. Made by its
// first user and kept for the whole process.
struct MapManager {
    static MapManager* m_instance;
    static MapManager* getSharedInstance();

    float cellWidth = 0;
    float cellHeight = 0;
    int rows = 8;
    int cols = 8;
};
