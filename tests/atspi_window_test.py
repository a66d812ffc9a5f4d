#!/usr/bin/python3
"""The built window as a screen reader meets it, through AT-SPI, in a virtual X server under
a window manager and a D-Bus session of its own (run it under dbus-run-session). The window
is a frame whose name follows the countdown with name-change events, the controls are named
by their role, the link label has a press action and takes no focus, the steppers say what
their next click gives, GO sends the focus straight to Stop, and "Готово..." becomes a link
to the written page that a press and a click open through the desktop's opener (a fake that
records what it gets).

Usage: atspi_window_test.py PROGRAM   (quire-press; quire-press-window lies beside it)
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

# Debian 12's libatspi marks the Action calls deprecated but has no other form of them.
warnings.simplefilter("ignore", DeprecationWarning)

PROGRAM = sys.argv[1]
# The run lasts several times the 90 ms in which the title bar can show three countdowns
# (it changes at most every 30 ms). Its book is sized from the speed of this machine at this
# moment: the command line's time for a measuring book of empty lines, each a pass of its
# own that adds nothing to the page, and the window, which gives its events a turn and
# counts the caption down on every pass, is slower still.
MEASURING_LINES = 4000000
COMMAND_LINE_SECONDS = 0.3
failures = []


def fail(what):
    print("FAIL:", what, flush=True)
    failures.append(what)


def start_x_server(work):
    """A virtual X server on a display number nobody uses; servers that other tests start at
    the same moment may race for a number and lose it, so one that takes no client is
    started again, a little later each time, until one holds."""
    logs = []
    for attempt in range(20):
        log = os.path.join(work, "xvfb-%d.log" % attempt)
        logs.append(log)
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                                   "-dpi", "96", "-nolisten", "tcp"], pass_fds=[write_end],
                                  stderr=open(log, "w"))
        os.close(write_end)
        number = os.read(read_end, 64).decode().strip()
        os.close(read_end)
        display = ":" + number
        if number and subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL).returncode == 0:
            return server, display
        server.kill()
        server.wait()
        time.sleep(0.1 + random.random() * 0.1 * attempt)
    sys.exit("Xvfb did not start: " + "".join(open(log).read() for log in logs))


def seconds_to_convert(name):
    """The command line's time for a book in the work folder, from its start to its exit."""
    start = time.monotonic()
    subprocess.run([PROGRAM, "--convert", "--quiet", "--force", name], cwd=work, check=True)
    return time.monotonic() - start


work = tempfile.mkdtemp(prefix="quire-atspi-")
children = []
try:
    server, display = start_x_server(work)
    children.append(server)
    os.environ["DISPLAY"] = display
    children.append(subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL))

    # The program's folder holds its default source and page; the opener records its target.
    for name in ("quire-press", "quire-press-window"):
        shutil.copy(os.path.join(os.path.dirname(PROGRAM), name), work)
    with open(os.path.join(work, "measure.txt"), "w") as book:
        book.write("\n" * MEASURING_LINES)
    fastest = min(seconds_to_convert("measure.txt") for _ in range(3))
    lines = int(MEASURING_LINES * max(1, COMMAND_LINE_SECONDS / fastest))
    with open(os.path.join(work, "input.txt"), "w", encoding="utf-8") as book:
        book.write("Абзац" + "\n" * lines)
    page = os.path.join(work, "output.html")
    opened = os.path.join(work, "opened.txt")
    bin_folder = os.path.join(work, "bin")
    os.mkdir(bin_folder)
    with open(os.path.join(bin_folder, "xdg-open"), "w") as opener:
        opener.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % opened)
    os.chmod(os.path.join(bin_folder, "xdg-open"), 0o755)

    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib

    events = []

    def record(event):
        try:
            events.append((event.type, event.source.get_role(), event.source.get_name(), event.detail1))
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(record)
    listener.register("object:property-change:accessible-name")
    listener.register("object:state-changed:focused")
    Atspi.get_desktop(0)  # the accessibility bus is up before the program looks for it

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       PATH=bin_folder + ":" + os.environ["PATH"])
    app = subprocess.Popen([os.path.join(work, "quire-press")], env=environment,
                           stderr=open(os.path.join(work, "program.log"), "w"))
    children.append(app)

    def let_events_in():
        """Hands every event that has come to the listener."""
        while GLib.MainContext.default().iteration(False):
            pass

    def wait_for(condition, seconds):
        """Lets AT-SPI's events in until the condition holds; its last value."""
        deadline = time.monotonic() + seconds
        while True:
            let_events_in()
            value = condition()
            if value or time.monotonic() > deadline:
                return value
            time.sleep(0.01)

    def applications():
        """The desktop's applications as they are now: an application first seen before its
        window showed is asked again, not answered from what was seen then."""
        desktop = Atspi.get_desktop(0)
        desktop.clear_cache()
        return [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]

    def frame_of_app():
        for application in applications():
            if application is not None and application.get_name() == "quire-press":
                for j in range(application.get_child_count()):
                    return application.get_child_at_index(j)
        return None

    frame = wait_for(frame_of_app, 20)
    if frame is None:
        fail("the window never reached the accessibility tree; its applications: %s" %
             [(a.get_name(), a.get_child_count()) for a in applications() if a is not None])
        sys.exit(1)

    def controls():
        return [frame.get_child_at_index(i) for i in range(frame.get_child_count())]

    def named(role, name):
        for control in controls():
            if control.get_role() == role and control.get_name() == name:
                return control
        return None

    def action_names(control):
        if "Action" not in control.get_interfaces():
            return []
        return [Atspi.Action.get_action_name(control, i) for i in range(Atspi.Action.get_n_actions(control))]

    def focused(control):
        return control.get_state_set().contains(Atspi.StateType.FOCUSED)

    # Roles and names.
    if frame.get_role() != Atspi.Role.FRAME:
        fail("the window's role is %s, not frame" % frame.get_role_name())
    if frame.get_name() != "Quire™":
        fail("the window is named %r" % frame.get_name())
    if named(Atspi.Role.COMBO_BOX, "Шрифт") is None:
        fail("no combo box named Шрифт")
    link = next((c for c in controls() if c.get_role() == Atspi.Role.LINK), None)
    if link is None or not link.get_name().startswith("http"):
        fail("no link label named by its address")
    else:
        if "press" not in [a.lower() for a in action_names(link)]:
            fail("the link label offers %s, no press" % action_names(link))
        if link.get_state_set().contains(Atspi.StateType.FOCUSABLE):
            fail("the link label takes the focus")
    for name, description in [("Размер текста +1", "Следующий щелчок: размер 4"),
                              ("Отступ: ещё один пробел", "Следующий щелчок очистит отступ")]:
        stepper = named(Atspi.Role.PUSH_BUTTON, name)
        if stepper is None or stepper.get_description() != description:
            fail("the stepper %s is described as %r" % (name, stepper and stepper.get_description()))

    # GO with the keyboard, the focus on GO as the window first shows.
    go = named(Atspi.Role.PUSH_BUTTON, "GO")
    stop = named(Atspi.Role.PUSH_BUTTON, "Stop")
    # The window manager hands the window the keyboard; the keys reach it only then.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quire™$", "windowactivate", "--sync"],
                   check=True, timeout=20, stdout=subprocess.DEVNULL)
    if not wait_for(lambda: frame.get_state_set().contains(Atspi.StateType.ACTIVE) and focused(go), 10):
        fail("GO has no focus as the window first shows")
    # The program sent the events of the focus's way to GO before its answer that GO has the
    # focus, and one connection keeps their order: they are all here, and go before GO.
    let_events_in()
    del events[:]
    subprocess.run(["xdotool", "key", "space"], check=True)
    status = None

    def done():
        global status
        status = named(Atspi.Role.LINK, "Готово...")
        return status is not None and os.path.exists(page) and frame.get_name() == "Quire™"

    if not wait_for(done, 120):
        fail("the run did not end with Готово... as a link (the window is %r)" % frame.get_name())

    names = [name for kind, role, name, _ in events
             if kind.startswith("object:property-change:accessible-name") and role == Atspi.Role.FRAME]
    countdown = [name for name in names if re.fullmatch(r"0 - \d+", name)]
    if len(set(countdown)) < 3:
        fail("the window's name changed only to %s" % names[:10])
    if not names or names[-1] != "Quire™":
        fail("the last name change is %r, not Quire™" % (names[-1] if names else None))

    gained = [(role, name) for kind, role, name, detail in events
              if kind.startswith("object:state-changed:focused") and detail == 1]
    to_stop = gained[:next((i + 1 for i, (role, name) in enumerate(gained) if name == "Stop"), len(gained))]
    if not to_stop or to_stop[-1][1] != "Stop":
        fail("the focus never reached Stop: %s" % gained)
    elif len(to_stop) > 2 or any(role != Atspi.Role.FRAME for role, _ in to_stop[:-1]):
        fail("the focus went through %s on its way to Stop" % to_stop[:-1])

    # Готово... opens the page: a screen reader's press, then a real click on it.
    if status is not None:
        if "press" not in [a.lower() for a in action_names(status)]:
            fail("Готово... offers %s, no press" % action_names(status))
        else:
            Atspi.Action.do_action(status, 0)
            wait_for(lambda: os.path.exists(opened), 10)
        extents = status.get_extents(Atspi.CoordType.SCREEN)
        subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                        str(extents.y + extents.height // 2), "click", "1"], check=True)
        expected = "file://" + page
        wait_for(lambda: os.path.exists(opened) and len(open(opened).read().splitlines()) >= 2, 10)
        targets = open(opened).read().splitlines() if os.path.exists(opened) else []
        if targets != [expected, expected]:
            fail("the press and the click opened %s, not the page twice" % targets)
finally:
    for child in reversed(children):
        child.kill()
        child.wait()
    if failures:
        for log in ("program.log",):
            path = os.path.join(work, log)
            if os.path.exists(path):
                print(log + ":", open(path).read()[-2000:])
    shutil.rmtree(work, ignore_errors=True)

if failures:
    sys.exit(1)
print("the window's name changed %d times during a run of %d lines; the focus went %s" %
      (len(names), lines, " -> ".join(name for _, name in to_stop)))
