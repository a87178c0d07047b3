package engine.host;

/**
 * The engine's Java renderer entries into the native library. The renderer calls nativeInit
 * each time its drawing surface (and graphics context) has been made, with the surface's size
 * in pixels, and nativeDrawFrame once for every frame it draws; the activity calls
 * nativeOnPause and nativeOnResume when it leaves and regains the foreground.
 */
public final class HostRenderer {
    static {
        System.loadLibrary("tolvaro");
    }

    private HostRenderer() {}

    public static native void nativeInit(int width, int height);

    public static native void nativeDrawFrame();

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}
