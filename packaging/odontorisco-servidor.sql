-- Odontorisco: o prontuário da clínica num servidor PostgreSQL (15 ou mais novo).
--
-- Run once, as a superuser, on the clinic's server:
--
--     sudo -u postgres psql -v ON_ERROR_STOP=1 -f odontorisco-servidor.sql
--
-- (-v banco=NAME for a database other than "odontorisco"). It makes:
--   * the role odontorisco_dono (no login), which owns the database and its tables;
--   * the group role odontorisco_clinica (no login): its members may read everything, store
--     patients, visits and corrections (a correction is a new row) and append to the access log,
--     but never change or remove a stored patient, visit or log entry;
--   * the database and the record's tables, exactly as the program's own schema (version 1)
--     makes them, marked as that version so that no chair needs to create anything.
-- Each person of the clinic then gets a login role of that group:
--
--     CREATE ROLE ana LOGIN PASSWORD '...' IN ROLE odontorisco_clinica;
--
-- What identifies or describes a patient arrives sealed by the chair (the clinic's passphrase
-- never reaches the server); the server keeps ciphertext, keys, dates and the access log.

\set ON_ERROR_STOP on
\if :{?banco}
\else
  \set banco odontorisco
\endif

-- Roles belong to the whole server: made only when missing, so the script may run again for a
-- second database.
SELECT NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'odontorisco_dono') AS sem_dono \gset
\if :sem_dono
  CREATE ROLE odontorisco_dono NOLOGIN;
\endif
SELECT NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'odontorisco_clinica') AS sem_clinica \gset
\if :sem_clinica
  CREATE ROLE odontorisco_clinica NOLOGIN;
\endif

CREATE DATABASE :"banco" OWNER odontorisco_dono ENCODING 'UTF8' TEMPLATE template0;
REVOKE ALL ON DATABASE :"banco" FROM PUBLIC;
GRANT CONNECT, TEMPORARY ON DATABASE :"banco" TO odontorisco_clinica;
\connect :"banco"

BEGIN;
REVOKE ALL ON SCHEMA public FROM PUBLIC;
ALTER SCHEMA public OWNER TO odontorisco_dono;
GRANT USAGE ON SCHEMA public TO odontorisco_clinica;
SET ROLE odontorisco_dono;

-- The record's tables, as the program's schema step 1 makes them on PostgreSQL (a test checks
-- that they stay the same).
CREATE TABLE schema_version (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL);
CREATE TABLE record_keys (id INTEGER PRIMARY KEY CHECK (id = 1), salt BYTEA NOT NULL,
  ops_limit BIGINT NOT NULL, mem_limit BIGINT NOT NULL, by_passphrase BYTEA NOT NULL,
  by_recovery_key BYTEA NOT NULL);
CREATE TABLE patients (key BIGINT PRIMARY KEY, sealed BYTEA NOT NULL, cpf_lookup BYTEA UNIQUE,
  cns_lookup BYTEA UNIQUE, stored_at BIGINT NOT NULL, stored_by TEXT NOT NULL);
CREATE TABLE visits (key BIGINT PRIMARY KEY, patient BIGINT NOT NULL REFERENCES patients (key),
  corrects BIGINT UNIQUE REFERENCES visits (key), sealed BYTEA NOT NULL,
  stored_at BIGINT NOT NULL, stored_by TEXT NOT NULL);
CREATE INDEX visits_by_patient ON visits (patient);
CREATE TABLE access_log (sequence BIGINT PRIMARY KEY, at BIGINT NOT NULL, who TEXT NOT NULL,
  what INTEGER NOT NULL, patient BIGINT, hash BYTEA NOT NULL);
INSERT INTO schema_version (version, applied_at)
  VALUES (1, CAST(EXTRACT(EPOCH FROM now()) AS BIGINT));

-- Stored rows are final. Only the owner (odontorisco_dono, whom no one logs in as) may change or
-- remove one; for everyone else, even a role granted UPDATE or DELETE by mistake, the server
-- refuses.
CREATE FUNCTION refuse_rewriting_history() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF current_user <> 'odontorisco_dono' THEN
    RAISE EXCEPTION 'o prontuário não permite alterar nem apagar o que foi guardado (%)',
      TG_TABLE_NAME USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF TG_OP = 'DELETE' THEN
    RETURN OLD;
  END IF;
  RETURN NEW;
END $$;

-- Who stored a row, and who did what in the log, is the server's login role, whatever the chair
-- says.
CREATE FUNCTION stored_by_login_role() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_TABLE_NAME = 'access_log' THEN
    NEW.who := session_user;
  ELSE
    NEW.stored_by := session_user;
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER patients_final BEFORE UPDATE OR DELETE ON patients
  FOR EACH ROW EXECUTE FUNCTION refuse_rewriting_history();
CREATE TRIGGER visits_final BEFORE UPDATE OR DELETE ON visits
  FOR EACH ROW EXECUTE FUNCTION refuse_rewriting_history();
CREATE TRIGGER access_log_final BEFORE UPDATE OR DELETE ON access_log
  FOR EACH ROW EXECUTE FUNCTION refuse_rewriting_history();
CREATE TRIGGER patients_truncate BEFORE TRUNCATE ON patients
  FOR EACH STATEMENT EXECUTE FUNCTION refuse_rewriting_history();
CREATE TRIGGER visits_truncate BEFORE TRUNCATE ON visits
  FOR EACH STATEMENT EXECUTE FUNCTION refuse_rewriting_history();
CREATE TRIGGER access_log_truncate BEFORE TRUNCATE ON access_log
  FOR EACH STATEMENT EXECUTE FUNCTION refuse_rewriting_history();
CREATE TRIGGER patients_stored_by BEFORE INSERT ON patients
  FOR EACH ROW EXECUTE FUNCTION stored_by_login_role();
CREATE TRIGGER visits_stored_by BEFORE INSERT ON visits
  FOR EACH ROW EXECUTE FUNCTION stored_by_login_role();
CREATE TRIGGER access_log_who BEFORE INSERT ON access_log
  FOR EACH ROW EXECUTE FUNCTION stored_by_login_role();

-- The clinic's rights: read all; insert patients, visits (and corrections) and log entries; the
-- record's keys once, and their wrapping anew when the passphrase changes.
REVOKE ALL ON ALL TABLES IN SCHEMA public FROM PUBLIC;
GRANT SELECT ON schema_version TO odontorisco_clinica;
GRANT SELECT, INSERT, UPDATE ON record_keys TO odontorisco_clinica;
GRANT SELECT, INSERT ON patients, visits, access_log TO odontorisco_clinica;
REVOKE UPDATE, DELETE, TRUNCATE ON patients, visits, access_log FROM odontorisco_clinica;
REVOKE EXECUTE ON FUNCTION refuse_rewriting_history(), stored_by_login_role() FROM PUBLIC;

RESET ROLE;
COMMIT;
