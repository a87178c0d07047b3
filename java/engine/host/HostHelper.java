package engine.host;

/**
 * The engine's own small Java helper: answers the device model and the app's folders. On a
 * phone these are the platform's model name, the activity's files folder (where the engine
 * keeps every stored file) and the folders the app's own files are read from; the desktop and
 * test JVMs answer what was set (model "desktop", no folders).
 */
public final class HostHelper {
    private static String model = "desktop";
    private static String writableFolder = "";
    private static String resourceFolders = "";

    private HostHelper() {}

    public static synchronized String getDeviceModel() {
        return model;
    }

    public static synchronized void setDeviceModel(String value) {
        model = value;
    }

    /** The folder the app may write, where the engine keeps the settings and every stored file. */
    public static synchronized String getWritableFolder() {
        return writableFolder;
    }

    public static synchronized void setWritableFolder(String value) {
        writableFolder = value == null ? "" : value;
    }

    /** The folders the app's own files are read from, in order, separated by ':'. */
    public static synchronized String getResourceFolders() {
        return resourceFolders;
    }

    public static synchronized void setResourceFolders(String value) {
        resourceFolders = value == null ? "" : value;
    }
}
