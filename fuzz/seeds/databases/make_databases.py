#!/usr/bin/env python3
"""Writes the database seeds of settings_database_fuzzer with Python's sqlite3 module: a sound
database of each of the three tables, as the program creates them (every row "0", a few values
set), a view computing rows without end in place of a table, a row holding a value past the
size a row may hold, and sound tables beside triggers that run on every update: one that never
ends and one that empties the table. Run it from this folder; the outputs are committed."""

import os
import sqlite3

WINDOWS = [f'{side}{window}' for window in range(5) for side in ('Width', 'Height', 'Left', 'Top')]
TABLES = {
    'Windows': WINDOWS,
    'Preferences': [f'Value{n:02d}' for n in range(100)],
    'General': [f'Value{n:02d}' for n in range(1, 25)],
}
VALUES = {
    'Windows': {'Width0': '800', 'Height0': '600', 'Left0': '120.5', 'Top0': '-40'},
    'Preferences': {'Value00': '/home/ann/Pictures', 'Value02': '4', 'Value03': '85'},
    'General': {'Value01': '1', 'Value03': '1'},
}


def database(name, make):
    path = name + '.data'
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    make(db)
    db.commit()
    db.close()


def sound(table, values, oversized=None, beside=None):
    def make(db):
        db.execute(f'CREATE TABLE {table} (ID INTEGER PRIMARY KEY AUTOINCREMENT,field text,value text)')
        for row in TABLES[table]:
            db.execute(f'INSERT INTO {table} (field,value) values (?, ?)', (row, values.get(row, '0')))
        if oversized:
            db.execute(f'UPDATE {table} SET value=? WHERE field=?', ('p' * (64 * 1024 + 1), oversized))
        if beside:
            db.execute(beside.format(table=table))
    return make


for table in TABLES:
    database(table.lower(), sound(table, VALUES[table]))
database('general-oversized', sound('General', VALUES['General'], oversized='Value02'))
database('preferences-endless-view', lambda db: db.execute(
    "CREATE VIEW Preferences AS WITH RECURSIVE c(ID, field, value) AS "
    "(SELECT 1, 'Value00', '0' UNION ALL SELECT ID + 1, field, value FROM c) SELECT * FROM c"))
database('windows-endless-trigger', sound('Windows', VALUES['Windows'], beside=(
    'CREATE TRIGGER endless AFTER UPDATE ON {table} BEGIN SELECT (WITH RECURSIVE c(x) AS '
    '(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c); END')))
database('preferences-emptying-trigger', sound('Preferences', VALUES['Preferences'], beside=(
    'CREATE TRIGGER emptying AFTER UPDATE ON {table} BEGIN DELETE FROM {table}; END')))
