package launcher;

import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

// Starts a class the way Android starts an app: from a class loader of its own, not the system's,
// so the native library finds the host classes only through what it resolved while loading.
//   java -cp LAUNCHER_CLASSES launcher.AppLauncher APP_CLASSES MAIN_CLASS ARGS...
public final class AppLauncher {
  public static void main(String[] args) throws Exception {
    URL[] app = {new File(args[0]).toURI().toURL()};
    try (URLClassLoader loader = new URLClassLoader(app, ClassLoader.getPlatformClassLoader())) {
      Method main = Class.forName(args[1], true, loader).getMethod("main", String[].class);
      String[] rest = new String[args.length - 2];
      System.arraycopy(args, 2, rest, 0, rest.length);
      main.invoke(null, (Object) rest);
    }
  }
}
