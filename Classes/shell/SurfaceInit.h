#pragma once
// What the engine's renderer entry does each time the Java renderer has made its drawing
// surface (width × height pixels). The first time in a process: the view gets that frame size,
// the engine takes its folders from the Java helper (the writable folder and the settings file
// in it, the resource folders), the "*.tmp" files an interrupted write left are removed, and
// the one GameApplication is made and run (which starts the splash). Every later time (the
// drawing context was made again, after the app came back): the textures are read again and
// "event_come_to_foreground" is posted; the running scene and the game's state are left alone.
void surfaceCreated(int width, int height);
