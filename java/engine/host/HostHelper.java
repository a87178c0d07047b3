package engine.host;

/**
 * The engine's own small Java helper: answers the device model. On a phone this is the
 * platform's model name; the desktop and test JVMs answer what was set (default "desktop").
 */
public final class HostHelper {
    private static String model = "desktop";

    private HostHelper() {}

    public static synchronized String getDeviceModel() {
        return model;
    }

    public static synchronized void setDeviceModel(String value) {
        model = value;
    }
}
