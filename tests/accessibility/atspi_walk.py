#!/usr/bin/env python3
"""Reads the running program through AT-SPI as a screen reader user would.

Walks the main window and each window the cheque's road opens (the tip of
the day at start, the pre-print panel): each focusable or actionable element
must have a name, and no two siblings may share a name and a role. Presses
Tab round each window: focus must visit every enabled control once, in
reading order, and come back to the start. Prints one cheque by keys alone,
reading each field back after each step. Qt does not put the menus a window
owns on the bus, so the windows they open are not reached from here.

Environment: ONDREVO_PID (the program), ONDREVO_DESKTOP (its desktop folder),
DISPLAY, and the D-Bus and accessibility buses of the calling script.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(os.environ["ONDREVO_PID"])
DESKTOP = os.environ["ONDREVO_DESKTOP"]
FAULTS = []

WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT)
# Containers that take no keyboard focus themselves whatever Qt says.
PLAIN_ROLES = (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_VIEWPORT,
               pyatspi.ROLE_LABEL, pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TOOL_BAR,
               pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_STATUS_BAR)
def fault(where, what):
    text = f"{where} : {what}"
    if text not in FAULTS:
        FAULTS.append(text)


def wait_until(predicate, timeout=5.0):
    end = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:  # the tree changes while it is read
            value = None
        if value or time.monotonic() > end:
            return value
        time.sleep(0.02)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(*names):
    xdotool("key", "--clearmodifiers", "--delay", "15", *names)


def type_text(text):
    xdotool("type", "--clearmodifiers", "--delay", "15", text)


def give_keyboard(window):
    """Without a window manager nobody gives the keyboard back to a window
    once the one above it closes: done here, as a desktop would."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PID), "--name", "."],
                           capture_output=True, text=True).stdout.split()
    for xid in found:
        title = subprocess.run(["xdotool", "getwindowname", xid], capture_output=True, text=True).stdout
        if title.rstrip("\n") == window.name:
            xdotool("windowfocus", "--sync", xid)
            break
    wait_until(lambda: has(window, pyatspi.STATE_ACTIVE), 2.0)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == PID and app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def states(node):
    try:
        return node.getState()
    except Exception:
        return None


def has(node, state):
    s = states(node)
    return s is not None and s.contains(state)


def role_of(node):
    """The node's role, or None once the program has destroyed it."""
    try:
        return node.getRole()
    except Exception:
        return None


def children(node):
    try:
        return [c for c in node if c is not None]
    except Exception:
        return []


def windows():
    app = application()
    if app is None:
        return []
    return [w for w in children(app) if role_of(w) in WINDOW_ROLES and has(w, pyatspi.STATE_SHOWING)]


def label(node):
    try:
        return f"{node.getRoleName()} « {node.name} » {extents(node)}"
    except Exception:
        return "élément disparu"


def path_of(node, window):
    parts = []
    while node is not None and node != window:
        parts.append(label(node))
        node = node.parent
    return " / ".join(reversed(parts))


def action_count(node):
    try:
        return node.queryAction().nActions
    except Exception:
        return 0


def is_control(node):
    """Focusable, or offers an action a screen reader can trigger."""
    if role_of(node) in PLAIN_ROLES:
        return False
    # The scroll bars a text box keeps hidden until its text overflows.
    if role_of(node) == pyatspi.ROLE_SCROLL_BAR and not has(node, pyatspi.STATE_SHOWING):
        return False
    return has(node, pyatspi.STATE_FOCUSABLE) or action_count(node) > 0


def walk_names(window, where):
    """Every control named; no two sibling controls alike."""
    count = 0
    stack = [window]
    while stack:
        node = stack.pop()
        # A combo box's list and field are its own, named by the combo box.
        if role_of(node) == pyatspi.ROLE_COMBO_BOX:
            continue
        kids = children(node)
        seen = {}
        for kid in kids:
            if not is_control(kid):
                continue
            count += 1
            try:
                name = (kid.name or "").strip()
            except Exception:
                continue  # gone with a passing notice
            if not name:
                fault(where, f"sans nom : {path_of(kid, window)}")
                continue
            same = (name, role_of(kid))
            if same in seen:
                fault(where, f"deux éléments pareils : {path_of(kid, window)}")
            seen[same] = kid
        stack.extend(reversed(kids))
    return count


def extents(node):
    try:
        e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return (0, 0, 0, 0)


def tab_stops(window):
    """The enabled, showing controls that take the keyboard focus."""
    found = []
    stack = [window]
    while stack:
        node = stack.pop()
        if node is not window and not has(node, pyatspi.STATE_SHOWING):
            continue
        if role_of(node) == pyatspi.ROLE_COMBO_BOX:
            continue  # its field and list are the combo box's own
        kids = children(node)
        for kid in kids:
            s = states(kid)
            if s is None or not s.contains(pyatspi.STATE_SHOWING):
                continue
            if role_of(kid) in PLAIN_ROLES:
                continue
            # A group of radio buttons is one stop, on its checked button; the arrows choose within.
            if role_of(kid) == pyatspi.ROLE_RADIO_BUTTON and not s.contains(pyatspi.STATE_CHECKED) and any(
                    role_of(k) == pyatspi.ROLE_RADIO_BUTTON and has(k, pyatspi.STATE_CHECKED) for k in kids):
                continue
            w, h = extents(kid)[2:]
            if s.contains(pyatspi.STATE_FOCUSABLE) and s.contains(pyatspi.STATE_ENABLED) and w > 0 and h > 0:
                found.append(kid)
        stack.extend(reversed(kids))
    return found


def focused(window):
    """The innermost control with the keyboard (Qt marks a button box and its
    button, and a scroll area and its viewport, which is no control); the
    outermost one marked when none is a control."""
    found = None
    outermost = None
    stack = [window]
    while stack:
        node = stack.pop()
        for kid in children(node):
            s = states(kid)
            if s is None or not s.contains(pyatspi.STATE_SHOWING):
                continue
            if s.contains(pyatspi.STATE_FOCUSED):
                # An editable combo box is one control with the field inside it.
                if role_of(kid) == pyatspi.ROLE_COMBO_BOX:
                    return kid
                if role_of(kid) not in PLAIN_ROLES:
                    found = kid
                outermost = outermost or kid
                stack = [kid]
                break
            stack.append(kid)
    return found or outermost


def on_face(node):
    """Inside the cheque's face, whose fields come in the order they are filled."""
    while node is not None:
        if role_of(node) == pyatspi.ROLE_FRAME and node.name == "Chèque":
            return True
        node = node.parent
    return False


def steps_back(before, now):
    if on_face(before) and on_face(now):
        return False
    return goes_back(extents(before), extents(now))


def goes_back(a, b):
    """Whether b comes before a in reading order: on the same row and left of
    it, or above it and not in a column further right."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    same_row = ay <= by + bh / 2 <= ay + ah or by <= ay + ah / 2 <= by + bh
    if same_row:
        return bx + bw <= ax
    return by + bh <= ay and bx < ax + aw


def inside(node, container):
    try:
        parent = node.parent
        while parent is not None:
            if parent == container:
                return True
            parent = parent.parent
    except Exception:
        pass
    return False


def walk_tab(window, where):
    """Tab from the focused control round to it again."""
    stops = tab_stops(window)
    start = wait_until(lambda: focused(window), 2.0)
    if start is None:
        if stops:
            fault(where, "aucun élément n'a le focus clavier")
        return
    visited = [start]
    # Reading order from anywhere: one step back to the top at most.
    backs = []
    for _ in range(len(stops) + 3):
        before = visited[-1]
        key("Tab")
        now = wait_until(lambda: (lambda f: f if f is not None and f != before else None)(focused(window)), 1.0)
        if now is None:
            now = focused(window)
        if now is None:
            fault(where, f"Tab après {label(before)} : le focus quitte la fenêtre")
            return
        # Focus that began on a container (a preview) comes back to the view inside it.
        if now == start or inside(now, start):
            if steps_back(before, now):
                backs.append(f"{label(before)} puis {label(now)}")
            break
        if now in visited:
            fault(where, f"Tab : {label(now)} revient avant le retour au départ ({label(start)})")
            return
        if steps_back(before, now):
            backs.append(f"{label(before)} puis {label(now)}")
        visited.append(now)
    else:
        fault(where, f"Tab : le focus ne revient pas à {label(start)}")
        return
    if len(backs) > 1:
        fault(where, "Tab contre l'ordre de lecture : " + " ; ".join(backs))
    missed = [s for s in stops if s not in visited]
    for m in missed:
        fault(where, f"Tab n'atteint jamais {path_of(m, window)}")


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, -1)
    except Exception:
        return node.name or ""


def find(root, role, name=None, predicate=None):
    stack = [root]
    while stack:
        node = stack.pop()
        for kid in children(node):
            if role_of(kid) == role and (name is None or kid.name == name) and (predicate is None or predicate(kid)):
                return kid
            stack.append(kid)
    return None


def new_window(before, timeout=4.0):
    def seek():
        for w in windows():
            if w not in before:
                return w
        return None
    return wait_until(seek, timeout)


# Qt keeps the menus a window owns off the tree: an open menu is found, as a
# screen reader finds it, through the focus moving onto one of its entries.
FOCUS_EVENTS = []
MENU_ITEM_ROLES = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)
# Entries that end the program or leave the face for its back.
LEFT_ALONE = ("quitter", "redémarrer", "dos du chèque", "recto", "retourner")


def on_focus(event):
    if event.detail1:
        FOCUS_EVENTS.append(event.source)


def pump(predicate, timeout):
    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        value = predicate()
        if value:
            return value
        time.sleep(0.02)
    return None


def open_options_menu():
    FOCUS_EVENTS.clear()
    key("ctrl+d")
    key("Down")

    def menu():
        for source in FOCUS_EVENTS:
            try:
                if role_of(source) in MENU_ITEM_ROLES:
                    return source.parent
            except Exception:
                continue
        return None
    return pump(menu, 3.0)


def menu_entries(menu):
    """The entries the arrows go through, in their order."""
    return [(i.name, role_of(i)) for i in children(menu)
            if role_of(i) in MENU_ITEM_ROLES + (pyatspi.ROLE_MENU,) and (i.name or "").strip()
            and has(i, pyatspi.STATE_ENABLED)]


def walk_menu_windows(main):
    """Each entry of the options menu: the window it opens walked, Tab
    round and closed; the pages it unfolds in the main window walked."""
    menu = open_options_menu()
    if menu is None:
        fault("menu des options", "Ctrl+D n'ouvre pas de menu lu par le bus")
        return
    walk_names(menu, "menu des options")
    entries = menu_entries(menu)
    key("Escape")
    for name, role in entries:
        if role == pyatspi.ROLE_MENU or any(word in name.lower() for word in LEFT_ALONE):
            continue
        # Down to the entry, as a user does; the focus says which one it is.
        menu = open_options_menu()
        if menu is None:
            fault("menu des options", f"Ctrl+D n'ouvre plus le menu (avant « {name} »)")
            continue
        reached = False
        for _ in range(len(entries) + 1):
            seen = len(FOCUS_EVENTS)
            if pump(lambda: FOCUS_EVENTS and FOCUS_EVENTS[-1].name == name, 0.05):
                reached = True
                break
            key("Down")
            pump(lambda: len(FOCUS_EVENTS) > seen, 1.0)
        if not reached:
            # Past an entry that opens a submenu the focus is not always told.
            print(f"menu des options : « {name} » n'est pas atteint par les flèches, non parcouru")
            key("Escape")
            give_keyboard(main)
            continue
        before = windows()
        key("Return")
        window = new_window(before, 0.6)
        if window is None:
            walk_names(main, "fenêtre principale")
            give_keyboard(main)
            continue
        where = f"« {window.name} » (menu : {name})"
        # A window may open with a message over it (an empty journal, say): answered first.
        answer_message(new_window(before + [window], 0.5), where, window)
        if is_passing_notice(window):
            let_notice_go(window, where, main)
            continue
        check_window(window, where)
        if not close_with_escape(window, where, main):
            fault(where, "la fenêtre ne se ferme pas : le reste du menu n'est pas parcouru")
            return
        # A window may answer its closing with a question or a notice.
        answer_message(new_window(before, 0.3), where, main)


def dump(node, depth=0):
    s = states(node)
    flags = [pyatspi.stateToString(x) for x in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_SHOWING,
                                                 pyatspi.STATE_ENABLED) if s is not None and s.contains(x)]
    print("  " * depth + f"[{node.getRoleName()}] '{node.name}' ({node.description}) {flags} "
          f"act={action_count(node)} {extents(node)}")
    for kid in children(node):
        dump(kid, depth + 1)


def is_passing_notice(window):
    """A notice that never takes the keyboard and closes by itself: Escape
    would reach the window under it."""
    return role_of(window) == pyatspi.ROLE_ALERT and not has(window, pyatspi.STATE_ACTIVE)


def let_notice_go(notice, where, back_to):
    walk_names(notice, where)
    if not wait_until(lambda: notice not in windows(), 10.0):
        fault(where, "l'avis passager ne se ferme pas de lui-même")
    give_keyboard(back_to)


def answer_message(message, where, back_to):
    """A notice is left to go; a question is answered with Escape."""
    if message is None:
        return
    if is_passing_notice(message):
        let_notice_go(message, where, back_to)
        return
    key("Escape")
    wait_until(lambda: message not in windows(), 2.0)
    give_keyboard(back_to)


def check_window(window, where):
    """Names, then the Tab ring, of a window as it opens."""
    wait_until(lambda: focused(window), 2.0)
    walk_names(window, where)
    walk_tab(window, where)


def close_with_escape(window, where, back_to):
    """Closes the window; false when it stays open whatever is tried."""
    key("Escape")
    if not wait_until(lambda: window not in windows(), 2.0):
        fault(where, "Échap ne ferme pas la fenêtre")
        give_keyboard(window)
        key("Escape")
        for caption in ("Annuler", "Fermer", "&Quitter", "Quitter", "OK"):
            cancel = find(window, pyatspi.ROLE_PUSH_BUTTON, caption)
            if cancel is not None:
                cancel.queryAction().doAction(0)
                break
        wait_until(lambda: window not in windows(), 3.0)
    give_keyboard(back_to)
    return window not in windows()


def words_lines(main):
    lines = {}
    stack = [main]
    while stack:
        node = stack.pop()
        for kid in children(node):
            description = kid.description or ""
            if description.startswith("Somme en lettres") and has(kid, pyatspi.STATE_SHOWING):
                lines[description] = kid.name
            stack.append(kid)
    return [lines[k] for k in sorted(lines)]


def expect_value(main, name, expected, where):
    field = find(main, pyatspi.ROLE_TEXT, name)
    if field is None:
        fault(where, f"aucun champ « {name} »")
        return
    value = wait_until(lambda: (lambda t: t if t == expected else None)(text_of(field)), 2.0)
    if value is None:
        fault(where, f"« {name} » vaut « {text_of(field)} », attendu « {expected} »")


def expect_focus(main, name, where):
    now = wait_until(lambda: (lambda f: f if f is not None and f.name == name else None)(focused(main)), 2.0)
    if now is None:
        fault(where, f"le focus est sur {label(focused(main)) if focused(main) else 'rien'}, attendu « {name} »")


def cheque_road(main):
    """One cheque by keys alone, each field read back after each step."""
    where = "route du chèque"
    expect_focus(main, "Somme en chiffres", where)
    type_text("1234,56")
    expect_value(main, "Somme en chiffres", "1234,56", where)
    key("Return")
    lines = wait_until(lambda: words_lines(main), 3.0) or []
    spoken = " ".join(lines).lower()
    if "mille deux cent trente-quatre euros" not in spoken or "cinquante-six centimes" not in spoken:
        fault(where, f"la somme en lettres n'est pas lue : {lines}")
    expect_value(main, "Somme en chiffres", "1234,56", where)
    key("Tab")
    expect_focus(main, "Bénéficiaire", where)
    type_text("Jean Dupont")
    expect_value(main, "Bénéficiaire", "Jean Dupont", where)
    key("Return")
    expect_focus(main, "Lieu", where)
    key("End", "shift+Home")
    type_text("Paris")
    expect_value(main, "Lieu", "Paris", where)
    key("Return")
    expect_focus(main, "Date", where)
    key("End", "shift+Home")
    type_text("5 mars 2025")
    expect_value(main, "Date", "5 mars 2025", where)
    # Enter goes back to the amount; validated with every field filled, the cheque can print.
    key("Return")
    expect_focus(main, "Somme en chiffres", where)
    key("Return")
    if not wait_until(lambda: has(find(main, pyatspi.ROLE_PUSH_BUTTON, "Imprimer"), pyatspi.STATE_SHOWING), 3.0):
        fault(where, "le bouton « Imprimer » ne s'offre pas")
    # The big-digits display may stand beside the main window since the first key.
    before = windows()
    key("ctrl+p")
    panel = new_window(before, 5.0)
    if panel is None:
        fault(where, "Ctrl+P n'ouvre pas le panneau de pré-impression")
        return
    yes = wait_until(lambda: find(panel, pyatspi.ROLE_PUSH_BUTTON, predicate=lambda b: b.name.startswith("Oui")), 2.0)
    if yes is None:
        fault(where, f"« {panel.name} » n'a pas de bouton « Oui »")
    check_window(panel, f"« {panel.name} »")
    key("alt+o")
    notice = wait_until(lambda: next((w for w in windows() if w not in before and w != panel), None), 10.0)
    if notice is None:
        fault(where, "aucun message ne dit où le PDF est enregistré")
    else:
        said = " ".join(n.name for n in walk_all(notice) if role_of(n) == pyatspi.ROLE_LABEL)
        if ".pdf" not in said.lower():
            fault(where, f"le message après l'impression ne nomme pas le PDF : {said}")
        if is_passing_notice(notice):
            let_notice_go(notice, where, main)
        else:
            key("Return")
            wait_until(lambda: notice not in windows(), 3.0)
            give_keyboard(main)
    pdfs = [f for f in os.listdir(DESKTOP) if f.lower().endswith(".pdf")]
    if not pdfs:
        fault(where, f"aucun PDF sur le bureau ({DESKTOP})")
    else:
        with open(os.path.join(DESKTOP, pdfs[0]), "rb") as pdf:
            if pdf.read(5) != b"%PDF-":
                fault(where, f"{pdfs[0]} n'est pas un PDF")


def walk_all(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(children(node))


def main():
    main_window = wait_until(lambda: next((w for w in windows() if role_of(w) == pyatspi.ROLE_FRAME), None), 30.0)
    if main_window is None:
        print("ÉCHEC : la fenêtre principale n'apparaît pas sur le bus d'accessibilité", file=sys.stderr)
        return 1
    if os.environ.get("ONDREVO_DUMP"):
        time.sleep(1.0)
        for w in windows():
            dump(w)
        return 0
    # The tip of the day opens at start.
    tip = new_window([main_window], 3.0)
    if tip is not None:
        where = f"« {tip.name} » (au lancement)"
        check_window(tip, where)
        close_with_escape(tip, where, main_window)
    where = "fenêtre principale"
    check_window(main_window, where)
    cheque_road(main_window)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    walk_menu_windows(main_window)

    if FAULTS:
        print(f"ÉCHEC : {len(FAULTS)} faute(s) d'accessibilité :", file=sys.stderr)
        for f in FAULTS:
            print("  - " + f, file=sys.stderr)
        return 1
    print("accessibilité : aucune faute")
    return 0


if __name__ == "__main__":
    sys.exit(main())
